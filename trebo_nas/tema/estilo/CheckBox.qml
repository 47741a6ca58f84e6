import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A check box: a rounded square that fills with the accent colour and a check mark.
T.CheckBox {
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
        implicitWidth: 20
        implicitHeight: 20
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 5
        color: control.checkState === Qt.Unchecked ? "transparent" : Tema.grises.acento
        border.width: control.checkState === Qt.Unchecked ? 1.5 : 0
        border.color: control.enabled ? Tema.grises.tintaSuave : Tema.grises.borde
        opacity: control.enabled ? 1 : 0.5

        Icono {
            anchors.centerIn: parent
            nombre: control.checkState === Qt.PartiallyChecked ? "minus" : "check"
            peso: Icono.Gruesa
            lado: 14
            color: Tema.app.sobrePrimario
            visible: control.checkState !== Qt.Unchecked
        }
    }

    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: control.enabled ? Tema.grises.tinta : Tema.grises.tintaSuave
        verticalAlignment: Text.AlignVCenter
    }
}
