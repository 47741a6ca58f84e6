import QtQuick
import TreboNas.Entrada
import TreboNas.Piezas

// The session gate, the app's home: the splash while the session starts, the sign-in screen while
// signed out, and the signed-in app under the account-switch overlay while signed in. The
// signed-in app is made anew for each account; while the sign-in screen only covers a live
// session (adding an account), it stays alive behind it, so going back finds it as it was.
Item {
    id: puerta

    property SesionNas sesion
    // The app's sign-in cover.
    property PortadaDeEntrada portada
    // The app's logo: a component with a `lado` property.
    property Component logo: null
    // The signed-in app.
    property Component adentro: null

    readonly property int estado: sesion ? sesion.estado : 0
    readonly property string clave: sesion ? sesion.claveDeCuenta : ""
    // The account changed and its client is not the session's yet: no signed-in app until it is.
    property bool esperaLaCuenta: false
    readonly property bool adentroVivo: !esperaLaCuenta && (estado === 2 || estado === 1 && sesion.cliente !== null)

    onClaveChanged: {
        if (cargaAdentro.active) {
            esperaLaCuenta = sesion.estado !== 2 || sesion.cliente === null;
            cargaAdentro.active = false;
            cargaAdentro.active = Qt.binding(() => puerta.adentroVivo);
        }
    }

    Connections {
        target: puerta.sesion
        function onCambio() {
            if (puerta.esperaLaCuenta && puerta.sesion.estado === 2 && puerta.sesion.cliente !== null)
                puerta.esperaLaCuenta = false;
        }
    }

    Loader {
        anchors.fill: parent
        active: puerta.estado === 0
        sourceComponent: Espera {
            logo: puerta.logo
        }
    }

    Loader {
        anchors.fill: parent
        active: puerta.estado === 1
        focus: active
        sourceComponent: PantallaEntrarNas {
            sesion: puerta.sesion
            portada: puerta.portada
        }
    }

    CambiandoDeCuenta {
        anchors.fill: parent
        visible: puerta.estado === 2
        logo: puerta.logo
        texto: puerta.sesion ? SelectorDeCuentas.textoCambiando(puerta.sesion.cambiandoA) : ""

        Loader {
            id: cargaAdentro
            anchors.fill: parent
            active: puerta.adentroVivo
            focus: puerta.estado === 2
            sourceComponent: puerta.adentro
        }
    }
}
