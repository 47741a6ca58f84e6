import QtQuick
import Capturas
import DocsOndrel.VistaPrevia

// The preview of one file of the sample server's household folder.
// A Word document's text in the body face.
Item {
    PantallaVistaPrevia {
        anchors.fill: parent
        alcance: ServidorDeMuestra.alcance
        entradas: [ServidorDeMuestra.archivo("Carta.docx")]
        inicial: ServidorDeMuestra.archivo("Carta.docx")
    }
}
