import QtQuick
import Capturas
import DocsOndrel.VistaPrevia

// The preview of one file of the sample server's household folder.
// A plain text in the monospaced face, in its rounded box.
Item {
    PantallaVistaPrevia {
        anchors.fill: parent
        alcance: HogarDeMuestra.ana
        entradas: [HogarDeMuestra.archivo("Lista de compras.txt")]
        inicial: HogarDeMuestra.archivo("Lista de compras.txt")
    }
}
