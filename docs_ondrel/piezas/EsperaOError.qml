import QtQuick
import DocsOndrel.Piezas
import QtQuick.Controls
import TreboNas.Tema

// What a screen shows while its content loads, or when loading failed: a progress indicator, or
// the failure with "Try Again": 48 below the top, or in the middle of its height (`enMedio`) where
// it takes a screen's whole body.
Item {
    id: espera

    property bool error: false
    property bool enMedio: false

    signal reintentar()

    Column {
        objectName: "columna"
        anchors.horizontalCenter: parent.horizontalCenter
        y: espera.enMedio ? Math.max(0, (espera.height - height) / 2) : 48
        width: Math.min(espera.width - 48, 360)
        spacing: 8

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !espera.error
            running: visible
        }
        Icono {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: espera.error
            nombre: "fallo"
            lado: 44
            color: Tema.grises.tintaSuave
        }
        Text {
            width: parent.width
            visible: espera.error
            text: qsTr("That didn't work. Try again in a moment.")
            color: Tema.grises.tintaMedia
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: espera.error
            flat: true
            text: qsTr("Try Again")
            onClicked: espera.reintentar()
        }
    }
}
