import QtQuick
import Capturas
import TreboNas.Entrada

// Adding another account while the sign-in runs, the NAS still being measured.
PantallaEntrarNas {
    portada: PortadaDeMuestra {}
    estado: EstadoEntrarDeMuestra {
        titulo: TextosDeEntrar.tituloAgregando()
        subtitulo: TextosDeEntrar.subtituloAgregando()
        correo: "beto@example.com"
        clave: "secreto"
        puedeVolver: true
        entrando: true
        fila: QtObject {
            property string texto: TextosDeDireccion.buscando()
            property int estado: 0
            property string textoDelEstado: ""
        }
    }
    Component.onCompleted: Qt.callLater(mostrarFormulario)
}
