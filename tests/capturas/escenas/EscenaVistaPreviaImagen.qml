import QtQuick
import Capturas
import DocsOndrel.VistaPrevia

// The preview of one file of the sample server's household folder.
// A picture, fitted to the page.
Item {
    PantallaVistaPrevia {
        anchors.fill: parent
        alcance: HogarDeMuestra.ana
        entradas: [HogarDeMuestra.archivo("Atardecer.jpg")]
        inicial: HogarDeMuestra.archivo("Atardecer.jpg")
    }
}
