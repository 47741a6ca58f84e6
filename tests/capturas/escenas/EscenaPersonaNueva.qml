import QtQuick
import Capturas
import DocsOndrel.Ajustes
import TreboNas.Piezas
import TreboNas.Tema

// The add-person sheet open over the settings screen: a dialog on a wide window, a bottom sheet
// on a narrow one.
Rectangle {
    color: Tema.grises.fondoPagina

    CuadroDeEntrada {
        id: hoja
        contenido: Component {
            HojaPersonaNueva {
                cuadro: hoja
            }
        }
        Component.onCompleted: Qt.callLater(abrir)
    }
}
