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
    // The settings row that takes the connected space, even after the sheet closed.
    property EspacioPropio espacioPropio: null
    // What the sheet edits and sends; the fields show it (a refusal empties the password).
    property ConexionDeEspacio conexion: ConexionDeEspacio { alcance: hoja.alcance; espacioPropio: hoja.espacioPropio }

    titulo: qsTr("Connect Your NAS Space")
    explicacion: qsTr("Enter the username and password you use for the NAS. Docs shows them to the NAS to know the folder is yours, and doesn't keep them.")
    botones: Component {
        BotonesDeCuadro {
            cuadro: hoja.cuadro
            texto: qsTr("Connect")
            ocupado: hoja.conexion.ocupado
            onPrincipal: hoja.conexion.conectar()
        }
    }

    Connections {
        target: hoja.conexion
        function onConectado(espacio) { if (hoja.cuadro) hoja.cuadro.cerrar(espacio) }
    }

    Column {
        width: parent.width
        spacing: 8

        CampoPuerta {
            id: usuario
            entrada.objectName: "campo-usuario-nas"
            width: parent.width
            etiqueta: qsTr("NAS username")
            icono: "persona"
            teclado: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            pasaAlSiguiente: true
            texto: hoja.conexion.usuario
            Component.onCompleted: entrada.forceActiveFocus()
            Connections {
                target: usuario.entrada
                function onTextEdited() { hoja.conexion.usuario = usuario.texto }
            }
        }
        CampoPuerta {
            id: clave
            entrada.objectName: "campo-clave-nas"
            width: parent.width
            etiqueta: qsTr("NAS password")
            icono: "candado"
            oculto: true
            teclado: Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            texto: hoja.conexion.clave
            onEnviado: if (!hoja.conexion.ocupado) hoja.conexion.conectar()
            Connections {
                target: clave.entrada
                function onTextEdited() { hoja.conexion.clave = clave.texto }
            }
        }
    }

    Text {
        id: aviso
        width: parent.width
        visible: hoja.conexion.error !== ""
        text: hoja.conexion.error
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
