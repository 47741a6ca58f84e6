import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A switch: a track that turns to the accent colour, with a white knob.
T.Switch {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 10
    font.pixelSize: 14

    indicator: Rectangle {
        implicitWidth: 40
        implicitHeight: 24
        x: control.text ? (control.mirrored ? control.leftPadding : control.width - width - control.rightPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? Tema.grises.acento : Tema.grises.borde
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            x: Math.max(3, Math.min(parent.width - width - 3, control.visualPosition * parent.width - width / 2))
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: "white"

            Behavior on x {
                enabled: !control.down && !Movimiento.reducido
                NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
            }
        }
    }

    contentItem: Text {
        leftPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: control.enabled ? Tema.grises.tinta : Tema.grises.tintaSuave
        verticalAlignment: Text.AlignVCenter
    }
}
