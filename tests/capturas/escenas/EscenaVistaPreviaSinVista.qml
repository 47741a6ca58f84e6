import QtQuick
import Capturas
import DocsOndrel.VistaPrevia

// The preview of a file that cannot be shown here.
Item {
    PantallaVistaPrevia {
        anchors.fill: parent
        entradas: [Muestras.entradas[Muestras.entradas.length - 1]]
        inicial: Muestras.entradas[Muestras.entradas.length - 1]
    }
}
