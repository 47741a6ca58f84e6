import QtQuick
import Capturas
import TreboNas.Entrada

// A passkey sign-in waiting for the page open in the system browser.
PantallaEntrarNas {
    portada: PortadaDeMuestra {}
    estado: EstadoEntrarDeMuestra {
        entrando: true
        esperandoNavegador: true
    }
    Component.onCompleted: Qt.callLater(mostrarFormulario)
}
