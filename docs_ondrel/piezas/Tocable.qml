import QtQuick
import DocsOndrel.Piezas
import QtQuick.Controls.Material.impl as Impl
import TreboNas.Tema

// The touch surface under an entry's row or cell: a tap runs `tocado`; a long press asks for the
// menu with no position; a secondary click asks for it at the pointer (window coordinates). The
// surface takes the accent tint while `seleccionada`, and an ink ripple cut to its corners that
// the pointer's hover also lights. The keyboard's current row or cell (the one with the focus)
// has a ring of the accent colour instead, so it never looks like the row under the pointer.
Item {
    id: tocable

    property bool seleccionada: false
    property real radio: 8
    default property alias contenido: caja.data

    signal tocado()
    signal menuPedido(var posicion)

    implicitWidth: caja.children.length > 0 ? caja.children[0].implicitWidth : 0
    implicitHeight: caja.children.length > 0 ? caja.children[0].implicitHeight : 0
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: tocado()
    Keys.onEnterPressed: tocado()
    Keys.onMenuPressed: menuPedido(undefined)

    Rectangle {
        anchors.fill: parent
        radius: tocable.radio
        color: tocable.seleccionada ? Tema.grises.acentoSuave : "transparent"
    }

    Impl.Ripple {
        anchors.fill: parent
        clipRadius: tocable.radio
        pressed: primario.pressed
        anchor: tocable
        active: primario.pressed || encima.hovered
        color: Qt.rgba(Tema.grises.tinta.r, Tema.grises.tinta.g, Tema.grises.tinta.b, 0.08)
    }

    Item {
        id: caja
        anchors.fill: parent
    }

    Rectangle {
        objectName: "anilloDeFoco"
        anchors.fill: parent
        visible: tocable.activeFocus
        radius: tocable.radio
        color: "transparent"
        border.width: 2
        border.color: Tema.grises.acento
    }

    HoverHandler {
        id: encima
    }

    TapHandler {
        id: primario
        acceptedButtons: Qt.LeftButton
        gesturePolicy: TapHandler.ReleaseWithinBounds
        longPressThreshold: 0.5
        // Only the primary button taps, whichever handler the other buttons reach.
        onTapped: (punto, boton) => {
            if (boton === Qt.LeftButton)
                tocable.tocado();
        }
        onLongPressed: tocable.menuPedido(undefined)
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onPressedChanged: if (pressed) tocable.menuPedido(point.scenePosition)
    }
}
