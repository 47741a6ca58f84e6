import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A sheet that slides in from an edge. From the bottom it is the bottom sheet of the app theme:
// the raised surface with top corners of 16, a thin outline and a handle.
T.Drawer {
    id: control

    readonly property bool abajo: edge === Qt.BottomEdge

    parent: T.Overlay.overlay

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    topPadding: abajo ? 34 : 0
    dragMargin: 0

    background: Item {
        clip: true

        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: control.abajo ? -radius : 0
            radius: control.abajo ? 16 : 0
            color: Tema.grises.elevado
            border.width: 1
            border.color: Tema.grises.contorno
        }
        Rectangle {
            visible: control.abajo
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 32
            height: 4
            radius: 2
            color: Tema.grises.borde
        }
    }

    T.Overlay.modal: Rectangle {
        color: Tema.app.barrera
    }
    T.Overlay.modeless: Rectangle {
        color: Tema.app.barrera
    }

    enter: Transition { SmoothedAnimation { velocity: 5; duration: Movimiento.reducido ? 0 : -1 } }
    exit: Transition { SmoothedAnimation { velocity: 5; duration: Movimiento.reducido ? 0 : -1 } }
}
