import QtQuick
import QtQuick.Controls
import DocsOndrel.Acciones
import DocsOndrel.Ajustes
import DocsOndrel.Pantallas
import DocsOndrel.Piezas
import TreboNas.Entrada
import TreboNas.Tema

// What shows while one account is signed in: the scope of that account's documents services
// and, on the root stack, the home shell, with the preview opening over the whole of it. The gate
// makes a new one for each account.
Item {
    id: adentro

    property SesionNas sesion
    property Preferencias preferencias

    EstadoAdentro {
        id: estadoAdentro
        sesion: adentro.sesion
        preferencias: adentro.preferencias
    }

    // The shell's own messages: those of Settings.
    Acciones {
        id: avisos
        alcance: estadoAdentro.alcance
        contexto: pilaRaiz
    }

    StackView {
        id: pilaRaiz
        anchors.fill: parent
        focus: true
        initialItem: Casa {
            id: casa
            alcance: estadoAdentro.alcance
            miniaturas: estadoAdentro.miniaturas
            ajustes: Component {
                PantallaAjustes {
                    sesion: adentro.sesion
                    alcance: estadoAdentro.alcance
                    holguraInferior: casa.reservado
                    onAviso: (texto) => avisos.avisar(texto)
                    onLugaresCambiados: casa.lugaresAlDia.avisar()
                }
            }
            onVistaPreviaPedida: (entradas, inicial) => {
                if (pilaRaiz.depth === 1)
                    pilaRaiz.push("qrc:/qt/qml/DocsOndrel/VistaPrevia/PantallaVistaPrevia.qml",
                                  { entradas: entradas, inicial: inicial, alcance: estadoAdentro.alcance,
                                    miniaturas: estadoAdentro.miniaturas });
            }
        }
    }
}
