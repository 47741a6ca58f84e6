import QtQuick
import TreboNas.Piezas
import QtQuick.Controls
import TreboNas.Tema

// A text field of the sign-in forms. On the phone door (`telefono`) the label is the hint, in a
// taller field; on the wide layout the label is written above the field and the hint is a sample
// (`muestra`). `validar()` runs the field's check (`validador`, a function from the text to an
// error message, "" when fine) and shows the message under the field.
Column {
    id: campo

    property bool telefono: false
    property string etiqueta
    property string icono
    property alias texto: entrada.text
    property var validador: null
    property bool oculto: false
    property string muestra
    // A button at the end of the field (show or hide the password).
    property Component sufijo: null
    property int teclado: Qt.ImhNone
    property string error

    readonly property alias entrada: entrada

    // Enter moves to the next field (`pasaAlSiguiente`) or sends the form (`enviado`).
    property bool pasaAlSiguiente: false
    signal enviado()

    function validar() {
        error = validador ? validador(entrada.text) : "";
        return error === "";
    }

    spacing: 6

    Text {
        visible: !campo.telefono
        text: campo.etiqueta
        color: Tema.grises.tinta
        font.pixelSize: 14
        font.weight: Font.Medium
        lineHeight: 20
        lineHeightMode: Text.FixedHeight
    }

    TextField {
        id: entrada

        readonly property real ranura: campo.telefono ? 48 : 38

        width: campo.width
        implicitHeight: Math.max(campo.telefono ? 50 : 40, contentHeight + topPadding + bottomPadding)
        placeholderText: campo.telefono ? campo.etiqueta : campo.muestra
        echoMode: campo.oculto ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: campo.teclado
        font.pixelSize: campo.telefono ? 16 : 14
        leftPadding: campo.icono !== "" ? ranura : 12
        rightPadding: campo.sufijo ? ranura : 12
        topPadding: campo.telefono ? 15 : 11
        bottomPadding: campo.telefono ? 15 : 11
        Accessible.name: campo.etiqueta
        onAccepted: {
            if (campo.pasaAlSiguiente)
                nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason);
            else
                campo.enviado();
        }
        onTextEdited: if (campo.error !== "") campo.error = ""

        background: Rectangle {
            radius: 6
            color: Tema.grises.rellenoCampo
            border.width: entrada.activeFocus ? 1.5 : 1
            border.color: campo.error !== "" ? Tema.app.error
                        : entrada.activeFocus ? Tema.grises.acento : Tema.grises.bordeCampo
        }

        Icono {
            visible: campo.icono !== ""
            x: (entrada.ranura - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            nombre: campo.icono
            lado: campo.telefono ? 19 : 17
            color: Tema.grises.tintaSuave
        }
        Loader {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: entrada.ranura
            height: entrada.height
            sourceComponent: campo.sufijo
        }
    }

    Text {
        visible: campo.error !== ""
        width: campo.width
        leftPadding: 12
        text: campo.error
        color: Tema.app.error
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
}
