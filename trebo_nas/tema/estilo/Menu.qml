import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A menu on the raised surface, rounded 14 with the thin outline. With `columnaDeIconos`, every
// item keeps an icon's room before its text, so texts line up when only some items have an icon.
T.Menu {
    id: control

    property bool columnaDeIconos: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    margins: 8
    padding: 6
    overlap: 1

    delegate: MenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: control.currentIndex

        ScrollIndicator.vertical: ScrollIndicator {}
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        color: Tema.grises.elevado
        radius: 14
        border.width: 1
        border.color: Tema.grises.contorno
    }

    T.Overlay.modal: Rectangle {
        color: "transparent"
    }
    T.Overlay.modeless: Item {}

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Movimiento.reducido ? 0 : 120 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Movimiento.reducido ? 0 : 80 }
    }
}
