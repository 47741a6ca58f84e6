import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A card: the card surface with a thin border and rounded corners.
T.Frame {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: 12

    background: Rectangle {
        color: Tema.grises.tarjeta
        radius: 12
        border.width: 1
        border.color: Tema.grises.linea
    }
}
