import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A dialog on the raised surface, rounded 16 with a thin outline, over a dimmed window.
T.Dialog {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth,
                            implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    padding: 24
    topPadding: title !== "" ? 16 : 24

    background: Rectangle {
        color: Tema.grises.elevado
        radius: 16
        border.width: 1
        border.color: Tema.grises.contorno
    }

    header: Text {
        text: control.title
        visible: control.title !== ""
        elide: Text.ElideRight
        font: Tema.texto.tituloGrande
        color: Tema.grises.tinta
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
        Accessible.role: Accessible.Heading
    }

    footer: DialogButtonBox {
        visible: count > 0
    }

    T.Overlay.modal: Rectangle {
        color: Tema.app.barrera
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    T.Overlay.modeless: Item {}

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Movimiento.reducido ? 0 : 150 }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: Movimiento.reducido ? 0 : 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Movimiento.reducido ? 0 : 100 }
    }
}
