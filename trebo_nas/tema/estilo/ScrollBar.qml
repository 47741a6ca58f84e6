import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A thin scroll bar with no track: 5 pixels, 7 while hovered or dragged, its thumb darker the more
// it is used. It fades in while the content moves.
T.ScrollBar {
    id: control

    readonly property bool esVertical: orientation === Qt.Vertical
    readonly property real grosor: hovered || pressed ? 7 : 5

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    leftPadding: esVertical ? 2 : 10
    rightPadding: esVertical ? 2 : 10
    topPadding: esVertical ? 10 : 2
    bottomPadding: esVertical ? 10 : 2
    minimumSize: (esVertical ? height : width) > 0 ? 36 / (esVertical ? height : width) : 0
    visible: policy !== T.ScrollBar.AlwaysOff && size < 1.0

    contentItem: Item {
        implicitWidth: control.interactive ? 7 : 5
        implicitHeight: control.interactive ? 7 : 5

        Rectangle {
            anchors.right: control.esVertical ? parent.right : undefined
            anchors.bottom: control.esVertical ? undefined : parent.bottom
            width: control.esVertical ? control.grosor : parent.width
            height: control.esVertical ? parent.height : control.grosor
            radius: 4
            color: Tema.grises.tinta
            opacity: control.pressed ? 0.50 : control.hovered ? 0.38 : 0.22

            Behavior on width { NumberAnimation { duration: 100 } }
            Behavior on height { NumberAnimation { duration: 100 } }
        }

        opacity: control.policy === T.ScrollBar.AlwaysOn || control.active || control.hovered ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
}
