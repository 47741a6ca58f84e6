import QtQuick
import Capturas
import TreboNas.Piezas

// The sign-in frame with a form: two halves on a wide window, the phone door's cover on a narrow one.
MarcoDeEntrada {
    id: marco

    nombreApp: "Docs"
    portada: PortadaDeMuestra {}
    textoBoton: Muestras.texto("entrarConCorreo")
    puedeVolver: true
    formulario: FormularioDeMuestra {
        telefono: marco.enTelefono
    }
}
