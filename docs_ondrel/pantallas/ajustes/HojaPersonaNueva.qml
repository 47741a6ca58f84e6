import QtQuick
import DocsOndrel.Ajustes
import DocsOndrel.Piezas
import TreboNas.Piezas
import TreboNas.Tema

// The add-person sheet: name, email, initial password and role. Closes its dialog with the new
// person. Enter moves to the next field and, on the password, adds.
CuerpoDeCuadro {
    id: hoja

    property AlcanceDocs alcance
    property CuadroDeEntrada cuadro: null
    // The people list that is asked again once the request ends, even after the sheet closed.
    property ListaDePersonas listaDePersonas: null
    // What the sheet edits and sends; the fields show it.
    property NuevaPersona nueva: NuevaPersona { alcance: hoja.alcance; lista: hoja.listaDePersonas }

    titulo: qsTr("Add Person")
    explicacion: qsTr("To sign in to Docs. It doesn't create a NAS user.")
    botones: Component {
        BotonesDeCuadro {
            cuadro: hoja.cuadro
            texto: qsTr("Add")
            ocupado: hoja.nueva.ocupado
            onPrincipal: hoja.nueva.agregar()
        }
    }

    Connections {
        target: hoja.nueva
        function onAgregada(persona) { if (hoja.cuadro) hoja.cuadro.cerrar(persona) }
    }

    Column {
        width: parent.width
        spacing: 8

        CampoPuerta {
            id: nombre
            entrada.objectName: "campo-nombre"
            width: parent.width
            etiqueta: qsTr("Name")
            icono: "persona"
            pasaAlSiguiente: true
            teclado: Qt.ImhNone
            texto: hoja.nueva.nombre
            Component.onCompleted: entrada.forceActiveFocus()
            Connections {
                target: nombre.entrada
                function onTextEdited() { hoja.nueva.nombre = nombre.texto }
            }
        }
        CampoPuerta {
            id: correo
            entrada.objectName: "campo-correo"
            width: parent.width
            etiqueta: qsTr("Email")
            icono: "correo"
            teclado: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            pasaAlSiguiente: true
            texto: hoja.nueva.correo
            Connections {
                target: correo.entrada
                function onTextEdited() { hoja.nueva.correo = correo.texto }
            }
        }
        CampoPuerta {
            id: clave
            entrada.objectName: "campo-clave"
            width: parent.width
            etiqueta: qsTr("Initial password")
            icono: "candado"
            oculto: true
            teclado: Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            texto: hoja.nueva.clave
            onEnviado: if (!hoja.nueva.ocupado) hoja.nueva.agregar()
            Connections {
                target: clave.entrada
                function onTextEdited() { hoja.nueva.clave = clave.texto }
            }
        }
        Text {
            width: parent.width
            leftPadding: 12
            text: qsTr("At least 8 characters")
            color: Tema.grises.tintaSuave
            font.pixelSize: 12
        }
    }

    TituloDeGrupo {
        texto: qsTr("Role")
    }

    EleccionDeRol {
        width: parent.width
        rol: hoja.nueva.rol
        onElegido: (rol) => hoja.nueva.rol = rol
    }

    Text {
        id: aviso
        width: parent.width
        visible: hoja.nueva.error !== ""
        text: hoja.nueva.error
        color: Tema.app.error
        font.pixelSize: 14
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        // Brought into view once laid out (after the layout pass that places it).
        onTextChanged: alaVista()
        onYChanged: alaVista()
        onHeightChanged: alaVista()

        function alaVista() {
            if (text !== "")
                Qt.callLater(hoja.mostrar, aviso);
        }
    }
}
