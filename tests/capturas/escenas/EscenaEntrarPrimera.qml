import QtQuick
import Capturas
import TreboNas.Entrada

// A NAS without an administrator: creating the first one, the password too short.
PantallaEntrarNas {
    portada: PortadaDeMuestra {}
    estado: EstadoEntrarDeMuestra {
        primera: true
        titulo: TextosDeEntrar.tituloPrimera()
        subtitulo: TextosDeEntrar.subtituloPrimera()
        nombre: "Ana"
        correo: "ana@example.com"
        clave: "1234567"
        errorClave: TextosDeEntrar.claveCorta()
        fallos: 1
    }
    Component.onCompleted: Qt.callLater(mostrarFormulario)
}
