import QtQuick
import Capturas
import TreboNas.Entrada
import DocsOndrel.Piezas

// The overlay that covers the signed-in app while the session switches accounts.
CambiandoDeCuenta {
    texto: SelectorDeCuentas.textoCambiandoA("nas-de-casa")
    logo: Component {
        LogoDocs {}
    }
}
