import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A plain popup on the raised surface with the thin outline of menus.
T.Popup {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: 12

    background: Rectangle {
        color: Tema.grises.elevado
        radius: 14
        border.width: 1
        border.color: Tema.grises.contorno
    }

    T.Overlay.modal: Rectangle {
        color: Tema.app.barrera
    }
    T.Overlay.modeless: Item {}
}
