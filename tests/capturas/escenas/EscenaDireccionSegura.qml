import QtQuick
import Capturas
import TreboNas.Entrada
import TreboNas.Piezas

// A passkey tried over http: the dialog that offers the NAS's secure address.
PantallaEntrarNas {
    portada: PortadaDeMuestra {}
    estado: EstadoEntrarDeMuestra {}

    CuadroDeEntrada {
        id: dialogo

        readonly property var textos: TextosDeEntrar.cuadroDireccionSegura("https://nas-de-casa.tail1234.ts.net")

        contenido: Component {
            CuadroDireccionSegura {
                cuadro: dialogo
                titulo: dialogo.textos.titulo
                explicacion: dialogo.textos.texto
                boton: dialogo.textos.boton
                direccion: dialogo.textos.direccion
            }
        }
        Component.onCompleted: Qt.callLater(abrir)
    }
}
