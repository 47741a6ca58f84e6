import QtQuick
import TreboNas.Entrada
import TreboNas.Tema

// Covers the signed-in app while the session switches accounts: an opaque page with the app's
// logo and "Switching to {NAS}…". With no switch running it is just its content.
Item {
    id: cambiando

    // "Switching to {NAS}…" while a switch runs, else empty.
    property string texto
    // The app's logo: a component with a `lado` property.
    property Component logo: null
    default property alias contenido: lugar.data

    Item {
        id: lugar
        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        visible: cambiando.texto !== ""
        color: Tema.grises.fondoPagina

        // Nothing below is reachable while it shows.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: (rueda) => rueda.accepted = true
        }

        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            spacing: 16

            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: cambiando.logo
                onLoaded: item.lado = 56
            }
            Text {
                width: parent.width
                text: cambiando.texto
                color: Tema.grises.tintaMedia
                font.pixelSize: 15
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }
}
