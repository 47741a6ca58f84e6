import QtQuick
import Capturas
import TreboNas.Entrada

// The sign-in screen when no NAS was found: the address typed by hand, an empty password and the
// password the NAS refused.
PantallaEntrarNas {
    portada: PortadaDeMuestra {}
    estado: EstadoEntrarDeMuestra {
        conFilaDelNas: false
        direccion: "nas.casa.lan"
        correo: "ana@example.com"
        errorClave: TextosDeEntrar.campoVacio()
        error: TextosDeEntrar.deCodigo("datos_incorrectos")
        fallos: 1
    }
    Component.onCompleted: Qt.callLater(mostrarFormulario)
}
