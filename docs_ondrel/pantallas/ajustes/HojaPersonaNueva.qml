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

    titulo: qsTr("Add Person")
    explicacion: qsTr("To sign in to Docs. It doesn't create a NAS user.")
    botones: Component {
        BotonesDeCuadro {
            cuadro: hoja.cuadro
            texto: qsTr("Add")
            ocupado: nueva.ocupado
            onPrincipal: nueva.agregar()
        }
    }

    NuevaPersona {
        id: nueva
        alcance: hoja.alcance
        onAgregada: (persona) => { if (hoja.cuadro) hoja.cuadro.cerrar(persona) }
    }

    Column {
        width: parent.width
        spacing: 8

        CampoPuerta {
            id: nombre
            width: parent.width
            etiqueta: qsTr("Name")
            icono: "persona"
            pasaAlSiguiente: true
            teclado: Qt.ImhNone
            Component.onCompleted: entrada.forceActiveFocus()
            Connections {
                target: nombre.entrada
                function onTextEdited() { nueva.nombre = nombre.texto }
            }
        }
        CampoPuerta {
            id: correo
            width: parent.width
            etiqueta: qsTr("Email")
            icono: "correo"
            teclado: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            pasaAlSiguiente: true
            Connections {
                target: correo.entrada
                function onTextEdited() { nueva.correo = correo.texto }
            }
        }
        CampoPuerta {
            id: clave
            width: parent.width
            etiqueta: qsTr("Initial password")
            icono: "candado"
            oculto: true
            teclado: Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onEnviado: if (!nueva.ocupado) nueva.agregar()
            Connections {
                target: clave.entrada
                function onTextEdited() { nueva.clave = clave.texto }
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
        rol: nueva.rol
        onElegido: (rol) => nueva.rol = rol
    }

    Text {
        width: parent.width
        visible: nueva.error !== ""
        text: nueva.error
        color: Tema.app.error
        font.pixelSize: 14
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
