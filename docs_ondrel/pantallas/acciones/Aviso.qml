import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Acciones

// The transient message: a floating bar, 16 from the sides and just above the dock on a narrow
// window, 420 wide at the bottom on a wide one. Without Undo it goes after `duracion`; with Undo
// it stays until Undo is tapped, it is dismissed, or the next message replaces it.
Popup {
    id: aviso

    property string texto
    property bool deshacer: false
    property int duracion: 3000
    property bool telefono: false
    property RespuestaDeCuadro respuesta: null
    readonly property Item ventana: parent
    // The dock's top edge on a narrow window, and the message's gap above it.
    readonly property real sobreElDock: 67 + 8

    function abrir() { open(); }
    function quitar() { close(); }

    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: ventana ? (telefono ? ventana.width - 32 : Math.min(420, ventana.width - 32)) : 420
    x: ventana ? (ventana.width - width) / 2 : 0
    y: ventana ? ventana.height - height - (telefono ? sobreElDock : 24) : 0

    onClosed: aviso.destroy()

    Timer {
        running: aviso.opened && !aviso.deshacer && !zona.containsMouse
        interval: aviso.duracion
        onTriggered: aviso.close()
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Movimiento.reducido ? 0 : 160 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Movimiento.reducido ? 0 : 120 }
    }

    background: Rectangle {
        radius: 12
        color: Tema.oscuro ? Tema.grises.elevado : Tema.grises.tinta
        border.width: Tema.oscuro ? 1 : 0
        border.color: Tema.grises.contorno
    }

    contentItem: Item {
        implicitHeight: Math.max(48, mensaje.implicitHeight + 24)

        MouseArea {
            id: zona
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
        Text {
            id: mensaje
            objectName: "mensaje"
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: acciones.x - 16 - 8
            text: aviso.texto
            // Messages carry file and people's names, shown as typed.
            textFormat: Text.PlainText
            color: Tema.oscuro ? Tema.grises.tinta : Tema.grises.fondoPagina
            font.pixelSize: 14
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Row {
            id: acciones
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Button {
                visible: aviso.deshacer
                flat: true
                text: qsTr("Undo")
                onClicked: {
                    if (aviso.respuesta)
                        aviso.respuesta.responder(true);
                    aviso.close();
                }
            }
            ToolButton {
                visible: aviso.deshacer
                icon.name: "cerrar"
                Accessible.name: qsTr("Dismiss")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Dismiss")
                onClicked: aviso.close()
            }
        }
    }
}
