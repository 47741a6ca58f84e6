import QtQuick
import DocsOndrel.Ajustes
import DocsOndrel.Piezas
import TreboNas.Piezas
import TreboNas.Tema

// The sheet that connects the signed-in person's NAS space with their NAS user name and
// password, which Docs passes to the server once and doesn't keep. Closes its dialog with the
// connected space's path.
CuerpoDeCuadro {
    id: hoja

    property AlcanceDocs alcance
    property CuadroDeEntrada cuadro: null

    titulo: qsTr("Connect Your NAS Space")
    explicacion: qsTr("Enter the username and password you use for the NAS. Docs shows them to the NAS to know the folder is yours, and doesn't keep them.")
    botones: Component {
        BotonesDeCuadro {
            cuadro: hoja.cuadro
            texto: qsTr("Connect")
            ocupado: conexion.ocupado
            onPrincipal: conexion.conectar()
        }
    }

    ConexionDeEspacio {
        id: conexion
        alcance: hoja.alcance
        onConectado: (espacio) => { if (hoja.cuadro) hoja.cuadro.cerrar(espacio) }
        // A refusal empties the password; the field follows.
        onCambio: if (clave.texto !== conexion.clave) clave.texto = conexion.clave
    }

    Column {
        width: parent.width
        spacing: 8

        CampoPuerta {
            id: usuario
            width: parent.width
            etiqueta: qsTr("NAS username")
            icono: "persona"
            teclado: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            pasaAlSiguiente: true
            Component.onCompleted: entrada.forceActiveFocus()
            Connections {
                target: usuario.entrada
                function onTextEdited() { conexion.usuario = usuario.texto }
            }
        }
        CampoPuerta {
            id: clave
            width: parent.width
            etiqueta: qsTr("NAS password")
            icono: "candado"
            oculto: true
            teclado: Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onEnviado: if (!conexion.ocupado) conexion.conectar()
            Connections {
                target: clave.entrada
                function onTextEdited() { conexion.clave = clave.texto }
            }
        }
    }

    Text {
        width: parent.width
        visible: conexion.error !== ""
        topPadding: 4
        text: conexion.error
        color: Tema.app.error
        font.pixelSize: 14
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
