import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A thin progress line in the accent colour over a pale accent track.
T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Item {
        implicitWidth: 200
        implicitHeight: 4
        clip: true

        Rectangle {
            visible: !control.indeterminate
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Tema.grises.acento
        }
        Rectangle {
            id: tramo
            visible: control.indeterminate
            width: parent.width * 0.4
            height: parent.height
            radius: 2
            color: Tema.grises.acento

            XAnimator on x {
                from: -tramo.width
                to: control.availableWidth
                duration: 1200
                loops: Animation.Infinite
                running: control.indeterminate && control.visible
            }
        }
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 4
        y: (control.height - height) / 2
        height: 4
        radius: 2
        color: Tema.app.contenedorPrimario
    }
}
