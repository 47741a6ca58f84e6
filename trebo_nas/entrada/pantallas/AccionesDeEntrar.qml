import QtQuick
import TreboNas.Entrada
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas

// The sign-in form's actions: on the phone door the capsule buttons with "or" between them; on the
// wide panel the filled button, the passkey button, "Cancel" and the note under them.
Column {
    id: acciones

    // An EstadoEntrarNas, or any object with its properties and functions.
    property QtObject estado
    property bool telefono: false
    property real progreso: 1
    // The entrance number of the first action.
    property int primero: 4
    // The wait indicator of the app's cover (a component with a `color` property).
    property Component espera: null

    readonly property bool primera: estado ? estado.primera : false
    readonly property bool entrando: estado ? estado.entrando : false

    function aparece(orden) {
        return AparicionEscalonada.valor(primero + orden, progreso);
    }

    spacing: telefono ? 10 : 16

    // Phone door: capsules.
    BotonCapsula {
        width: acciones.width
        visible: acciones.telefono
        lleno: true
        texto: acciones.primera ? qsTr("Create account") : qsTr("Sign in")
        enabled: !acciones.entrando
        reemplazo: acciones.entrando ? esperaEnCapsula : null
        onPulsado: acciones.estado.entrar()
        opacity: acciones.aparece(0)
        transform: Translate { y: 16 * (1 - acciones.aparece(0)) }
    }
    Row {
        width: acciones.width
        visible: acciones.telefono && !acciones.primera
        spacing: 12
        opacity: acciones.aparece(1)
        transform: Translate { y: 16 * (1 - acciones.aparece(1)) }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: (parent.width - o.width) / 2 - parent.spacing
            height: 1
            color: ColoresEntrada.bordePanel
        }
        Text {
            id: o
            text: qsTr("or")
            color: ColoresEntrada.letraSuave
            font.pixelSize: 13
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: (parent.width - o.width) / 2 - parent.spacing
            height: 1
            color: ColoresEntrada.bordePanel
        }
    }
    BotonCapsula {
        width: acciones.width
        visible: acciones.telefono && !acciones.primera
        lleno: false
        icono: "huella"
        texto: qsTr("Use a passkey")
        enabled: !acciones.entrando
        onPulsado: acciones.estado.conLlave()
        opacity: acciones.aparece(2)
        transform: Translate { y: 16 * (1 - acciones.aparece(2)) }
    }

    // Wide panel: the theme's buttons.
    Apretable {
        width: acciones.width
        visible: !acciones.telefono
        habilitado: !acciones.entrando
        opacity: acciones.aparece(0)
        transform: Translate { y: 16 * (1 - acciones.aparece(0)) }

        Button {
            id: entrar
            highlighted: true
            enabled: !acciones.entrando
            implicitHeight: 44
            text: acciones.primera ? qsTr("Create account") : qsTr("Sign in")
            Accessible.name: text

            // While it works the button keeps the accent, a little faded, under the spinner.
            background: Rectangle {
                implicitHeight: 44
                radius: 6
                color: Qt.rgba(Tema.grises.acento.r, Tema.grises.acento.g, Tema.grises.acento.b,
                               entrar.enabled ? 1 : 0.7)

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: entrar.palette.highlightedText
                    opacity: entrar.down ? 0.10 : entrar.hovered || entrar.visualFocus ? 0.08 : 0
                }
            }
            onClicked: acciones.estado.entrar()

            contentItem: Item {
                implicitWidth: adelante.implicitWidth
                implicitHeight: adelante.implicitHeight

                Row {
                    id: adelante
                    anchors.centerIn: parent
                    visible: !acciones.entrando
                    spacing: 8

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: entrar.text
                        font: entrar.font
                        color: entrar.palette.highlightedText
                    }
                    Icono {
                        anchors.verticalCenter: parent.verticalCenter
                        nombre: "adelante"
                        lado: 17
                        color: entrar.palette.highlightedText
                    }
                }
                EsperaDeEntrada {
                    anchors.centerIn: parent
                    visible: acciones.entrando
                    color: Tema.app.sobrePrimario
                }
            }
        }
    }
    Button {
        width: acciones.width
        visible: !acciones.telefono && !acciones.primera
        implicitHeight: 44
        icon.name: "huella"
        text: qsTr("Sign in with a passkey")
        enabled: !acciones.entrando
        onClicked: acciones.estado.conLlave()
        opacity: acciones.aparece(1)
        transform: Translate { y: 16 * (1 - acciones.aparece(1)) }
    }
    Button {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !acciones.telefono && acciones.estado !== null && acciones.estado.puedeVolver
        flat: true
        text: qsTr("Cancel")
        enabled: !acciones.entrando
        onClicked: acciones.estado.volver()
        opacity: acciones.aparece(2)
        transform: Translate { y: 16 * (1 - acciones.aparece(2)) }
    }

    // A passkey sign-in waits for the page open in the system browser.
    Column {
        objectName: "esperaDelNavegador"
        width: acciones.width
        visible: acciones.estado !== null && acciones.estado.esperandoNavegador
        spacing: 4

        Text {
            width: parent.width
            text: qsTr("Finish signing in with your passkey in the browser window that opened.")
            color: Tema.grises.tintaMedia
            font.pixelSize: 13
            lineHeight: 1.3
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Button {
                objectName: "abrirPaginaDeNuevo"
                flat: true
                text: qsTr("Open the page again")
                onClicked: acciones.estado.abrirPaginaDeNuevo()
            }
            Button {
                objectName: "cancelarLlave"
                flat: true
                text: qsTr("Cancel")
                onClicked: acciones.estado.cancelarLlave()
            }
        }
    }

    Text {
        width: acciones.width
        visible: !acciones.telefono || acciones.primera
        text: acciones.primera ? qsTr("Add everyone else later, from Settings.")
                               : qsTr("Forgot your password? Ask whoever runs the NAS at home.")
        color: Tema.grises.tintaSuave
        font.pixelSize: 13
        lineHeight: 1.3
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        opacity: acciones.aparece(3)
        transform: Translate { y: 16 * (1 - acciones.aparece(3)) }
    }

    Component {
        id: esperaEnCapsula
        Loader {
            sourceComponent: acciones.espera ?? esperaComun
            onLoaded: item.color = Qt.binding(() => ColoresEntrada.fondoEntrada)
        }
    }
    Component {
        id: esperaComun
        EsperaDeEntrada {}
    }
}
