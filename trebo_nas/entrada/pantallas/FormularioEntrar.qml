import QtQuick
import TreboNas.Entrada
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas

// The sign-in form, laid out for the phone door's sheet or the wide panel. It shakes when a
// sign-in fails, and its items rise into place one after the other when the screen first shows.
Sacudida {
    id: formulario

    // An EstadoEntrarNas, or any object with its properties and functions.
    property QtObject estado
    property bool telefono: false
    // The entrance, 0 to 1.
    property real progreso: 1
    // The wait indicator of the app's cover (a component with a `color` property).
    property Component espera: null

    signal cambiarDireccion()

    readonly property bool primera: estado ? estado.primera : false
    readonly property bool entrando: estado ? estado.entrando : false
    // The entrance number of the e-mail field: after the name in first-administrator mode.
    readonly property int b: primera ? 3 : 2

    function aparece(numero) {
        return AparicionEscalonada.valor(numero, progreso);
    }

    fallos: estado ? estado.fallos : 0

    Column {
        id: columna
        spacing: formulario.telefono ? 10 : 16

        TitulosDeEntrar {
            width: columna.width
            telefono: formulario.telefono
            titulo: formulario.estado ? formulario.estado.titulo : ""
            subtitulo: formulario.estado ? formulario.estado.subtitulo : ""
            opacity: formulario.aparece(0)
            transform: Translate { y: 16 * (1 - formulario.aparece(0)) }
        }

        // The NAS found on the network, or the typed address when none was found.
        Item {
            width: columna.width
            implicitHeight: fila.visible ? fila.implicitHeight : escrita.implicitHeight
            opacity: formulario.aparece(1)
            transform: Translate { y: 16 * (1 - formulario.aparece(1)) }

            FilaDelNas {
                id: fila
                width: parent.width
                visible: formulario.estado ? formulario.estado.conFilaDelNas : true
                resumen: formulario.estado ? formulario.estado.fila : null
                onCambiar: formulario.cambiarDireccion()
            }

            Column {
                id: escrita
                width: parent.width
                visible: !fila.visible
                spacing: 2

                CampoDireccion {
                    id: direccion
                    width: parent.width
                    grande: true
                    texto: formulario.estado ? formulario.estado.direccion : ""
                    ayuda: qsTr("Couldn't find the NAS on this network. Type its address, like 192.168.1.20.")
                    teclaEnter: Qt.EnterKeyNext
                    onEnviado: correo.entrada.forceActiveFocus()

                    Connections {
                        target: direccion.entrada
                        function onTextEdited() { formulario.estado.direccion = direccion.texto }
                    }
                }
                Button {
                    anchors.right: parent.right
                    flat: true
                    text: qsTr("Search Again")
                    enabled: !formulario.entrando
                    onClicked: formulario.estado.buscarDeNuevo()
                }
            }
        }

        CampoPuerta {
            id: nombre
            width: columna.width
            visible: formulario.primera
            telefono: formulario.telefono
            etiqueta: qsTr("Name")
            icono: "persona"
            pasaAlSiguiente: true
            texto: formulario.estado ? formulario.estado.nombre : ""
            opacity: formulario.aparece(2)
            transform: Translate { y: 16 * (1 - formulario.aparece(2)) }
            Binding on error {
                value: formulario.estado ? formulario.estado.errorNombre : ""
            }
            Connections {
                target: nombre.entrada
                function onTextEdited() { formulario.estado.nombre = nombre.texto }
            }
        }

        CampoPuerta {
            id: correo
            width: columna.width
            telefono: formulario.telefono
            etiqueta: qsTr("Email")
            //: A sample address: "you" at a generic mail domain.
            muestra: qsTr("you@example.com")
            icono: "correo"
            teclado: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            pasaAlSiguiente: true
            texto: formulario.estado ? formulario.estado.correo : ""
            opacity: formulario.aparece(formulario.b)
            transform: Translate { y: 16 * (1 - formulario.aparece(formulario.b)) }
            Binding on error {
                value: formulario.estado ? formulario.estado.errorCorreo : ""
            }
            Connections {
                target: correo.entrada
                function onTextEdited() { formulario.estado.correo = correo.texto }
            }
        }

        Column {
            width: columna.width
            spacing: 2
            opacity: formulario.aparece(formulario.b + 1)
            transform: Translate { y: 16 * (1 - formulario.aparece(formulario.b + 1)) }

            CampoPuerta {
                id: clave
                width: parent.width
                telefono: formulario.telefono
                etiqueta: qsTr("Password")
                icono: "candado"
                oculto: formulario.estado ? !formulario.estado.mostrarClave : true
                teclado: Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                texto: formulario.estado ? formulario.estado.clave : ""
                onEnviado: formulario.estado.entrar()
                Binding on error {
                    value: formulario.estado ? formulario.estado.errorClave : ""
                }
                Connections {
                    target: clave.entrada
                    function onTextEdited() { formulario.estado.clave = clave.texto }
                }
                sufijo: Component {
                    ToolButton {
                        readonly property bool mostrada: formulario.estado ? formulario.estado.mostrarClave : false
                        icon.name: mostrada ? "ocultar" : "ver"
                        focusPolicy: Qt.NoFocus
                        ToolTip.visible: hovered
                        ToolTip.text: mostrada ? qsTr("Hide password") : qsTr("Show password")
                        Accessible.name: ToolTip.text
                        onClicked: formulario.estado.mostrarClave = !mostrada
                    }
                }
            }

            Button {
                anchors.right: parent.right
                visible: formulario.telefono && !formulario.primera
                flat: true
                text: qsTr("Forgot your password?")
                enabled: !formulario.entrando
                onClicked: formulario.estado.olvideLaClave()
            }
        }

        LineaDeError {
            width: columna.width
            texto: formulario.estado ? formulario.estado.error : ""
        }

        Item {
            width: 1
            height: formulario.telefono ? 4 : 0
        }

        AccionesDeEntrar {
            width: columna.width
            estado: formulario.estado
            telefono: formulario.telefono
            progreso: formulario.progreso
            primero: formulario.b + 2
            espera: formulario.espera
        }
    }
}
