import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A choice among a few: a field that opens a menu of the options.
T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    leftPadding: 12
    rightPadding: 12 + (indicator ? indicator.width : 0)
    font.pixelSize: 14

    delegate: MenuItem {
        required property var model
        required property int index
        width: ListView.view.width
        text: control.textRole ? model[control.textRole] : model.modelData
        highlighted: control.highlightedIndex === index
        font.weight: control.currentIndex === index ? Font.DemiBold : Font.Normal
    }

    indicator: Icono {
        x: control.width - width - 10
        y: (control.height - height) / 2
        nombre: "caret-down"
        lado: 16
        color: Tema.grises.tintaSuave
    }

    contentItem: T.TextField {
        text: control.displayText
        font: control.font
        color: control.enabled ? Tema.grises.tinta : Tema.grises.tintaSuave
        verticalAlignment: Text.AlignVCenter
        readOnly: true
        enabled: false
        background: null
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 40
        radius: 6
        color: Tema.grises.rellenoCampo
        border.width: control.visualFocus ? 1.5 : 1
        border.color: control.visualFocus ? Tema.grises.acento : Tema.grises.bordeCampo
    }

    popup: T.Popup {
        y: control.height + 4
        width: control.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, control.Window.height - 16)
        padding: 6

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: Tema.grises.elevado
            radius: 14
            border.width: 1
            border.color: Tema.grises.contorno
        }
    }
}
