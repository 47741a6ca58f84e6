import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A number with buttons to lower and raise it, in a text field of the app theme.
T.SpinBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentItem.implicitWidth + 2 * padding + up.implicitIndicatorWidth
                            + down.implicitIndicatorWidth)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight,
                             up.implicitIndicatorHeight,
                             down.implicitIndicatorHeight)

    leftPadding: padding + (control.mirrored ? (up.indicator ? up.indicator.width : 0) : (down.indicator ? down.indicator.width : 0))
    rightPadding: padding + (control.mirrored ? (down.indicator ? down.indicator.width : 0) : (up.indicator ? up.indicator.width : 0))
    font.pixelSize: 14

    validator: IntValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextInput {
        z: 2
        text: control.displayText
        font: control.font
        color: control.enabled ? Tema.grises.tinta : Tema.grises.tintaSuave
        selectionColor: Tema.app.contenedorPrimario
        selectedTextColor: Tema.grises.tinta
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
    }

    up.indicator: Item {
        x: control.mirrored ? 0 : control.width - width
        implicitWidth: 36
        implicitHeight: 40
        height: control.height

        Icono {
            anchors.centerIn: parent
            nombre: "plus"
            lado: 16
            color: control.up.pressed ? Tema.grises.acento
                 : enabled ? Tema.grises.tintaMedia : Tema.grises.borde
        }
    }

    down.indicator: Item {
        x: control.mirrored ? control.width - width : 0
        implicitWidth: 36
        implicitHeight: 40
        height: control.height

        Icono {
            anchors.centerIn: parent
            nombre: "minus"
            lado: 16
            color: control.down.pressed ? Tema.grises.acento
                 : enabled ? Tema.grises.tintaMedia : Tema.grises.borde
        }
    }

    background: Rectangle {
        implicitWidth: 128
        implicitHeight: 40
        radius: 6
        color: Tema.grises.rellenoCampo
        border.width: control.activeFocus ? 1.5 : 1
        border.color: control.activeFocus ? Tema.grises.acento : Tema.grises.bordeCampo
    }
}
