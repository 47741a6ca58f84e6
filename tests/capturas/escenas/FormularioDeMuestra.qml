import QtQuick
import Capturas
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas

// A sign-in form made of the frame's pieces, as the sign-in screen lays it out on each layout.
Column {
    id: formulario

    property bool telefono: false

    spacing: telefono ? 10 : 16

    Column {
        width: parent.width
        spacing: 6

        Text {
            width: parent.width
            text: Muestras.texto("hola")
            color: Tema.grises.tinta
            font.pixelSize: formulario.telefono ? 28 : 20
            font.weight: Font.Bold
            horizontalAlignment: formulario.telefono ? Text.AlignLeft : Text.AlignHCenter
        }
        Text {
            width: parent.width - (formulario.telefono ? 44 : 0)
            text: Muestras.texto("subtitulo")
            color: Tema.grises.tintaMedia
            font.pixelSize: formulario.telefono ? 16 : 14
            wrapMode: Text.Wrap
            horizontalAlignment: formulario.telefono ? Text.AlignLeft : Text.AlignHCenter
        }
    }

    CampoPuerta {
        width: parent.width
        telefono: formulario.telefono
        etiqueta: Muestras.texto("correo")
        muestra: Muestras.texto("muestraCorreo")
        icono: "correo"
        texto: "ana@example.com"
    }
    CampoPuerta {
        id: clave
        width: parent.width
        telefono: formulario.telefono
        etiqueta: Muestras.texto("clave")
        icono: "candado"
        oculto: true
        validador: (texto) => texto.trim() === "" ? Muestras.texto("completa") : ""
        sufijo: Component {
            ToolButton {
                icon.name: "ver"
                icon.width: 18
                icon.height: 18
            }
        }
        Component.onCompleted: validar()
    }

    // Phone: capsules with "or" between them.
    BotonCapsula {
        visible: formulario.telefono
        width: parent.width
        texto: Muestras.texto("entrar")
    }
    Row {
        visible: formulario.telefono
        width: parent.width
        spacing: 12

        Rectangle { width: (parent.width - o.width) / 2 - 12; height: 1; anchors.verticalCenter: parent.verticalCenter; color: Tema.grises.linea }
        Text { id: o; text: Muestras.texto("o"); color: Tema.grises.tintaSuave; font.pixelSize: 13 }
        Rectangle { width: (parent.width - o.width) / 2 - 12; height: 1; anchors.verticalCenter: parent.verticalCenter; color: Tema.grises.linea }
    }
    BotonCapsula {
        visible: formulario.telefono
        width: parent.width
        lleno: false
        icono: "huella"
        texto: Muestras.texto("llave")
    }

    // Wide: the app theme's buttons and the note.
    Button {
        visible: !formulario.telefono
        width: parent.width
        highlighted: true
        text: Muestras.texto("entrar") + "  →"
    }
    Button {
        visible: !formulario.telefono
        width: parent.width
        icon.name: "huella"
        text: Muestras.texto("conLlave")
    }
    Text {
        visible: !formulario.telefono
        width: parent.width
        text: Muestras.texto("olvido")
        color: Tema.grises.tintaSuave
        font.pixelSize: 13
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
