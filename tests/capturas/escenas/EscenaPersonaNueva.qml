import QtQuick
import Capturas
import DocsOndrel.Ajustes
import TreboNas.Piezas
import TreboNas.Tema

// The add-person sheet over the settings screen (a dialog on a wide window, a bottom sheet on a
// narrow one) after "Add" with an email that isn't one: the fields as typed, the guest role
// chosen and the message under the roles.
Rectangle {
    color: Tema.grises.fondoPagina

    NuevaPersona {
        id: muestra
        alcance: HogarDeMuestra.ana
        nombre: "Dani Pérez"
        correo: "dani@casa"
        clave: "una clave larga"
        rol: "invitado"
        Component.onCompleted: agregar()
    }

    CuadroDeEntrada {
        id: hoja
        contenido: Component {
            HojaPersonaNueva {
                alcance: HogarDeMuestra.ana
                cuadro: hoja
                nueva: muestra
            }
        }
        Component.onCompleted: Qt.callLater(abrir)
    }
}
