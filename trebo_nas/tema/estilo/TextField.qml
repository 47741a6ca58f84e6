import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A text field of the app theme: a soft fill, a thin rounded border that turns to the accent,
// thicker, while the field has the focus, and the hint in the faint tone.
T.TextField {
    id: control

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    leftPadding: 12
    rightPadding: 12
    topPadding: 11
    bottomPadding: 11
    font.pixelSize: 14
    color: enabled ? Tema.grises.tinta : Tema.grises.tintaSuave
    selectionColor: Tema.app.contenedorPrimario
    selectedTextColor: Tema.grises.tinta
    placeholderTextColor: Tema.grises.tintaSuave
    verticalAlignment: TextInput.AlignVCenter

    cursorDelegate: Rectangle {
        width: 1.5
        color: Tema.grises.acento
        visible: control.activeFocus && control.selectionStart === control.selectionEnd
    }

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        visible: !control.length && !control.preeditText
        renderType: control.renderType
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        radius: 6
        color: Tema.grises.rellenoCampo
        border.width: control.activeFocus ? 1.5 : 1
        border.color: control.activeFocus ? Tema.grises.acento : Tema.grises.bordeCampo
    }
}
