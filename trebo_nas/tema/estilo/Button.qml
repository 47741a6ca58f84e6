import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// Three buttons of the app theme: filled (`highlighted`), text (`flat`) and outlined (neither).
// A filled button takes its colours from the palette's highlight roles, so a screen can give it
// another background with `palette.highlight`. `icon.name` names an icon of the icon font.
T.Button {
    id: control

    readonly property bool lleno: highlighted
    readonly property bool plano: flat && !highlighted
    readonly property color tinta: !enabled ? (lleno ? palette.disabled.highlightedText : Tema.grises.tintaSuave)
                                   : lleno ? palette.highlightedText
                                   : plano ? Tema.grises.acento : Tema.grises.tinta

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    leftPadding: plano ? 12 : 18
    rightPadding: plano ? 12 : 18
    topPadding: 0
    bottomPadding: 0
    spacing: 8
    icon.width: 18
    icon.height: 18
    font.pixelSize: 14
    font.weight: Font.DemiBold

    contentItem: Row {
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
            visible: control.text !== ""
            text: control.text
            font: control.font
            color: control.tinta
            elide: Text.ElideRight
            width: Math.min(implicitWidth, control.availableWidth
                            - (control.icon.name !== "" ? control.icon.width + control.spacing : 0))
        }
    }

    background: Rectangle {
        implicitWidth: control.lleno ? 88 : 64
        implicitHeight: 40
        radius: 6
        color: control.lleno ? (control.enabled ? control.palette.highlight : control.palette.disabled.highlight)
                             : "transparent"
        border.width: control.lleno || control.plano ? 0 : 1
        border.color: control.enabled ? Tema.grises.borde : Tema.grises.linea

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.tinta
            opacity: control.down ? 0.10 : control.hovered || control.visualFocus ? 0.08 : 0
        }
    }
}
