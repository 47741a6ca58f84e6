import QtQuick
import Capturas
import DocsOndrel.VistaPrevia

// The preview of one file of the sample server's household folder.
// The first page of a PDF with its shadow, and “First page.” with “View all” under it.
Item {
    PantallaVistaPrevia {
        anchors.fill: parent
        alcance: HogarDeMuestra.ana
        entradas: [HogarDeMuestra.archivo("Informe.pdf")]
        inicial: HogarDeMuestra.archivo("Informe.pdf")
    }
}
