import QtQuick
import Capturas
import DocsOndrel.VistaPrevia

// The preview of one file of the sample server's household folder.
// A picture, fitted to the page.
Item {
    PantallaVistaPrevia {
        anchors.fill: parent
        alcance: ServidorDeMuestra.alcance
        entradas: [ServidorDeMuestra.archivo("Atardecer.jpg")]
        inicial: ServidorDeMuestra.archivo("Atardecer.jpg")
    }
}
