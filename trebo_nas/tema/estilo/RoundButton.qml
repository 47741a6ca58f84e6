import QtQuick
import QtQuick.Templates as T
import TreboNas.Efectos
import TreboNas.Tema

// The floating action button: the accent colour with a soft shadow, 56 pixels square, or 40 high
// with the icon and the text side by side (extended) when it has a text.
T.RoundButton {
    id: control

    readonly property bool extendido: text !== ""
    readonly property color tinta: Tema.app.sobrePrimario

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    radius: 12
    leftPadding: extendido ? 16 : 0
    rightPadding: extendido ? 16 : 0
    topPadding: 0
    bottomPadding: 0
    spacing: 8
    icon.width: 18
    icon.height: 18
    font.pixelSize: 14
    font.weight: Font.DemiBold

    contentItem: Item {
        implicitWidth: fila.implicitWidth
        implicitHeight: fila.implicitHeight

        Row {
            id: fila
            anchors.centerIn: parent
            spacing: control.spacing

            Icono {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.icon.name !== ""
                nombre: control.icon.name
                lado: control.icon.width
                color: control.tinta
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.extendido
                text: control.text
                font: control.font
                color: control.tinta
            }
        }
    }

    background: Item {
        implicitWidth: control.extendido ? 80 : 56
        implicitHeight: control.extendido ? 40 : 56

        Resplandor {
            width: fondo.width
            height: fondo.height
            y: control.down ? 2 : 1
            radio: control.radius
            difusion: control.down ? 6 : 3
            color: Qt.rgba(0, 0, 0, 0.25)
        }
        Rectangle {
            id: fondo
            anchors.fill: parent
            radius: control.radius
            color: control.enabled ? Tema.app.primario : Tema.grises.linea

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: control.tinta
                opacity: control.down ? 0.10 : control.hovered || control.visualFocus ? 0.08 : 0
            }
        }
    }
}
