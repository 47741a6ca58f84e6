import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// The passive scroll position: the thumb of the scroll bar, shown only while the content moves.
T.ScrollIndicator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 2

    contentItem: Rectangle {
        implicitWidth: 5
        implicitHeight: 5
        radius: 4
        color: Tema.grises.tinta
        visible: control.size < 1.0
        opacity: control.active ? 0.22 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
}
