import QtQuick
import Capturas
import TreboNas.Entrada
import TreboNas.Piezas

// The NAS address sheet over the sign-in screen: the measured addresses, and another one typed
// where nothing answers.
PantallaEntrarNas {
    id: escena

    portada: PortadaDeMuestra {}
    estado: EstadoEntrarDeMuestra {}

    function fila(direccion, estado, elegida) {
        return {
            direccion: direccion,
            tipo: direccion.indexOf(".ts.net") >= 0 ? "tailscale" : direccion.indexOf("192.168.") >= 0 ? "casa" : "internet",
            titulo: TextosDeDireccion.nombreDeDireccion(direccion),
            subtitulo: TextosDeDireccion.sinEsquema(direccion),
            estado: estado,
            textoDelEstado: estado === 1 ? TextosDeDireccion.responde() : estado === 2 ? TextosDeDireccion.noResponde() : "",
            elegida: elegida
        };
    }

    CuadroDeEntrada {
        id: hoja
        contenido: Component {
            HojaDirecciones {
                cuadro: hoja
                estado: QtObject {
                    property var filas: [escena.fila("http://192.168.1.20:8091", 1, true),
                                         escena.fila("https://nas-de-casa.tail1234.ts.net", 0, false),
                                         escena.fila("https://docs.example.com", 2, false)]
                    property bool escribiendo: true
                    property bool conectando: false
                    property string error: TextosDeEntrar.noContesta()

                    signal cerrar()

                    function elegir(direccion) {}
                    function otraDireccion() {}
                    function conectar(texto) {}
                }
            }
        }
        Component.onCompleted: Qt.callLater(abrir)
    }
}
