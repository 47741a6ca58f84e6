import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// An icon button of the bars: a 40-pixel circle that darkens on hover and press.
T.ToolButton {
    id: control

    readonly property color tinta: enabled ? (checked ? Tema.grises.acento : Tema.grises.tinta)
                                           : Tema.grises.tintaSuave

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 8
    spacing: 6
    icon.width: 22
    icon.height: 22
    font.pixelSize: 14
    font.weight: Font.Medium

    contentItem: Item {
        implicitWidth: (icono.visible ? icono.implicitWidth + control.spacing : 0)
                       + (etiqueta.visible ? etiqueta.implicitWidth : 0)
        implicitHeight: Math.max(icono.implicitHeight, etiqueta.implicitHeight)

        Row {
            anchors.centerIn: parent
            spacing: control.spacing

            Icono {
                id: icono
                anchors.verticalCenter: parent.verticalCenter
                visible: control.icon.name !== ""
                nombre: control.icon.name
                lado: control.icon.width
                color: control.tinta
            }
            Text {
                id: etiqueta
                anchors.verticalCenter: parent.verticalCenter
                visible: control.text !== "" && control.display !== T.AbstractButton.IconOnly
                width: Math.min(implicitWidth, control.availableWidth
                                - (icono.visible ? icono.width + control.spacing : 0))
                text: control.text
                font: control.font
                color: control.tinta
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: height / 2
        color: control.tinta
        opacity: control.down ? 0.12 : control.hovered || control.visualFocus ? 0.08 : 0
    }
}
