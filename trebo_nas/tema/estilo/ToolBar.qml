import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// An app bar: the page background, flat, no tint.
T.ToolBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    background: Rectangle {
        implicitHeight: 56
        color: Tema.grises.fondoPagina
    }
}
