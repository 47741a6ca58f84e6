import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// Dots for the pages of a paged view, the current one in the accent colour.
T.PageIndicator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 6

    delegate: Rectangle {
        required property int index
        implicitWidth: 7
        implicitHeight: 7
        radius: width / 2
        color: index === control.currentIndex ? Tema.grises.acento : Tema.grises.borde
    }

    contentItem: Row {
        spacing: control.spacing

        Repeater {
            model: control.count
            delegate: control.delegate
        }
    }
}
