import QtQuick
import Capturas
import DocsOndrel.VistaPrevia

// The preview of one file of the sample server's household folder.
// A Word document's text in the body face.
Item {
    PantallaVistaPrevia {
        anchors.fill: parent
        alcance: HogarDeMuestra.ana
        entradas: [HogarDeMuestra.archivo("Carta.docx")]
        inicial: HogarDeMuestra.archivo("Carta.docx")
    }
}
