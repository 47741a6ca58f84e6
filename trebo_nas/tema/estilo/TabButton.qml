import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// One tab: its text, in the accent colour with a line under it while chosen.
T.TabButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 12
    font.pixelSize: 14
    font.weight: Font.DemiBold

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.checked ? Tema.grises.acento : Tema.grises.tintaMedia
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitHeight: 44

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: Tema.grises.tinta
            opacity: control.down ? 0.10 : control.hovered ? 0.06 : 0
        }
        Rectangle {
            visible: control.checked
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Tema.grises.acento
        }
    }
}
