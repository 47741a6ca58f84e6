import QtQuick
import Capturas
import TreboNas.Entrada

// The sign-in screen, a plain sign-in: the NAS found at home, the fields empty.
PantallaEntrarNas {
    portada: PortadaDeMuestra {}
    estado: EstadoEntrarDeMuestra {}
    Component.onCompleted: Qt.callLater(mostrarFormulario)
}
