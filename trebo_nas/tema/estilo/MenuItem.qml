import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// One entry of a menu: an optional icon of the icon font (`icon.name`; its room is kept in a menu with
// `columnaDeIconos`), the text and, on a checkable entry that is checked, a check mark at the end.
T.MenuItem {
    id: control

    readonly property color tinta: enabled ? Tema.grises.tinta : Tema.grises.tintaSuave
    readonly property bool conIcono: icon.name !== "" || (menu !== null && menu.columnaDeIconos === true)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    leftPadding: 12
    rightPadding: 12
    spacing: 12
    icon.width: 18
    icon.height: 18
    font.pixelSize: 14

    contentItem: Item {
        implicitWidth: (icono.visible ? icono.implicitWidth + control.spacing : 0)
                       + (etiqueta.visible ? etiqueta.implicitWidth : 0)
                       + (control.checkable ? marca.lado + control.spacing : 0)
        implicitHeight: Math.max(icono.implicitHeight, etiqueta.implicitHeight)

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: control.spacing

            Icono {
                id: icono
                anchors.verticalCenter: parent.verticalCenter
                visible: control.conIcono
                nombre: control.icon.name
                lado: control.icon.width
                color: control.enabled ? Tema.grises.tintaMedia : Tema.grises.tintaSuave
            }
            Text {
                id: etiqueta
                anchors.verticalCenter: parent.verticalCenter
                visible: control.text !== ""
                width: Math.min(implicitWidth, control.availableWidth
                                - (icono.visible ? icono.width + control.spacing : 0)
                                - (control.checkable ? marca.lado + control.spacing : 0))
                text: control.text
                font: control.font
                color: control.tinta
                elide: Text.ElideRight
            }
        }
        Icono {
            id: marca
            objectName: "marca"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: control.checkable && control.checked
            nombre: "check"
            lado: 16
            color: Tema.grises.acento
        }
    }

    background: Rectangle {
        implicitWidth: 188
        implicitHeight: 40
        radius: 8
        color: Tema.grises.tinta
        opacity: control.down ? 0.10 : control.highlighted || control.hovered ? 0.06 : 0
    }
}
