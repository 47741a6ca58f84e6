import QtQuick
import Capturas
import TreboNas.Piezas
import DocsOndrel.Piezas

// The documents app's cover, as the app root gives it to the sign-in screen.
PortadaDeEntrada {
    vitrina: Component {
        VitrinaDocs {}
    }
    lema: [Muestras.texto("lema1"), Muestras.texto("lema2")]
    logo: Component {
        LogoDocs {
            lado: 36
        }
    }
    subtitulo: Muestras.texto("subtitulo")
    espera: Component {
        EsperaDeEntrada {}
    }
}
