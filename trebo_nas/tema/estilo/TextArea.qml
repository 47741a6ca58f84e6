import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A text area with the look of the text fields.
T.TextArea {
    id: control

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding,
                            implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset,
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

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        wrapMode: Text.Wrap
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
