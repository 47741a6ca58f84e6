import QtQuick
import Capturas
import TreboNas.Tema
import DocsOndrel.VistaPrevia

// The page without preview of a picture the app cannot draw: its thumbnail stands for it.
Rectangle {
    color: Tema.grises.fondoPagina

    SinVista {
        anchors.fill: parent
        entrada: Muestras.entradas[2]
        miniaturas: Muestras.miniaturas
    }
}
