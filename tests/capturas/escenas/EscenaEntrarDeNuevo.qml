import QtQuick
import Capturas
import TreboNas.Entrada

// Signing in again to an account whose session expired, after a passkey that no longer works.
PantallaEntrarNas {
    portada: PortadaDeMuestra {}
    estado: EstadoEntrarDeMuestra {
        titulo: TextosDeEntrar.tituloVencida()
        subtitulo: TextosDeEntrar.subtituloVencida("nas-de-casa")
        correo: "ana@example.com"
        puedeVolver: true
        error: TextosDeEntrar.deCodigo("demasiados_intentos")
        fallos: 1
    }
    Component.onCompleted: Qt.callLater(mostrarFormulario)
}
