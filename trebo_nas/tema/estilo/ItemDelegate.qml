import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material.impl as Impl
import TreboNas.Tema

// A tappable row of a list: an optional icon of the icon font, the text, and an ink ripple.
T.ItemDelegate {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8
    spacing: 12
    icon.width: 20
    icon.height: 20
    font.pixelSize: 15

    contentItem: Item {
        implicitWidth: (icono.visible ? icono.implicitWidth + control.spacing : 0)
                       + (etiqueta.visible ? etiqueta.implicitWidth : 0)
        implicitHeight: Math.max(icono.implicitHeight, etiqueta.implicitHeight)

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: control.spacing

            Icono {
                id: icono
                anchors.verticalCenter: parent.verticalCenter
                visible: control.icon.name !== ""
                nombre: control.icon.name
                lado: control.icon.width
                color: control.highlighted ? Tema.grises.acento : Tema.grises.tintaMedia
            }
            Text {
                id: etiqueta
                anchors.verticalCenter: parent.verticalCenter
                visible: control.text !== ""
                width: Math.min(implicitWidth, control.availableWidth
                                - (icono.visible ? icono.width + control.spacing : 0))
                text: control.text
                font: control.font
                color: control.enabled ? Tema.grises.tinta : Tema.grises.tintaSuave
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitHeight: 48
        color: control.highlighted ? Tema.grises.acentoSuave : "transparent"

        Impl.Ripple {
            width: parent.width
            height: parent.height
            clip: visible
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered
            color: Qt.rgba(Tema.grises.tinta.r, Tema.grises.tinta.g, Tema.grises.tinta.b, 0.08)
        }
    }
}
