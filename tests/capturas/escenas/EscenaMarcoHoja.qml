import QtQuick
import Capturas
import TreboNas.Piezas

// The sign-in frame with the phone door's sheet open (the wide layout has no sheet).
MarcoDeEntrada {
    id: marco

    nombreApp: "Docs"
    portada: PortadaDeMuestra {}
    textoBoton: Muestras.texto("entrarConCorreo")
    formulario: FormularioDeMuestra {
        telefono: marco.enTelefono
    }
    Component.onCompleted: Qt.callLater(abrirHoja)
}
