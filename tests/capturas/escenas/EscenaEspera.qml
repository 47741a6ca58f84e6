import QtQuick
import Capturas
import TreboNas.Entrada
import DocsOndrel.Piezas

// The app's start-up splash: the page grey with the logo.
Espera {
    logo: Component {
        LogoDocs {}
    }
}
