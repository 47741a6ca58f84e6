import QtQuick
import Capturas
import DocsOndrel.Ajustes
import TreboNas.Piezas
import TreboNas.Tema

// The connect-space sheet after the NAS refused the password: the user name kept, the password
// emptied and the NAS's refusal under the fields. (The server stops listening after a few refusals
// in a row, so each picture first connects with the right password, as the person already has.)
Rectangle {
    color: Tema.grises.fondoPagina

    ConexionDeEspacio {
        alcance: HogarDeMuestra.beto
        usuario: "beto"
        clave: "nas-beto-1"
        Component.onCompleted: conectar()
        onConectado: muestra.conectar()
    }

    ConexionDeEspacio {
        id: muestra
        alcance: HogarDeMuestra.beto
        usuario: "beto"
        clave: "no-es-esta"
    }

    CuadroDeEntrada {
        id: hoja
        contenido: Component {
            HojaConectarEspacio {
                alcance: HogarDeMuestra.beto
                cuadro: hoja
                conexion: muestra
            }
        }
        Component.onCompleted: Qt.callLater(abrir)
    }
}
