import QtQuick
import TreboNas.Tema
import DocsOndrel.Piezas

// The start-up splash: the page-background grey with the app logo in the middle.
Rectangle {
    color: Tema.grises.fondoPagina

    LogoDocs {
        anchors.centerIn: parent
        lado: 72
    }
}
