import QtQuick
import DocsOndrel.Ajustes
import DocsOndrel.Piezas
import TreboNas.Piezas
import TreboNas.Tema

// "Your NAS Space": finds out whether the signed-in person's space is connected; tapping offers
// to disconnect it or to connect it. Inert until the server has said.
FilaDeCuadro {
    id: fila

    property AlcanceDocs alcance

    signal aviso(string texto)
    signal lugaresCambiados()

    icono: "espacio"
    titulo: qsTr("Your NAS Space")
    subtitulo: espacio.subtitulo
    tocable: espacio.conocido
    detras: Component { Chevron {} }
    onTocada: {
        if (espacio.conectado)
            desconexion.abrir();
        else
            conexion.abrir();
    }

    EspacioPropio {
        id: espacio
        alcance: fila.alcance
        onAviso: (texto) => fila.aviso(texto)
        onLugaresCambiados: fila.lugaresCambiados()
    }

    CuadroDeEntrada {
        id: desconexion
        contenido: Component {
            CuerpoDeCuadro {
                titulo: qsTr("Your NAS Space")
                explicacion: qsTr("It's your NAS user's folder. It shows at the top of Browse.")
                botones: Component {
                    BotonesDeCuadro {
                        cuadro: desconexion
                        texto: qsTr("Disconnect")
                        onPrincipal: desconexion.cerrar(true)
                    }
                }

                GrupoDeFilas {
                    width: parent.width
                    sangria: 46

                    FilaDeCuadro {
                        width: parent.width
                        icono: "espacio"
                        titulo: espacio.conectadoA
                        subtitulo: espacio.espacio
                    }
                }
                PieDeGrupo {
                    texto: qsTr("It stops showing in Docs. Nothing is deleted from the NAS; to get it back, connect it again.")
                }
            }
        }
        onCerrado: (si) => { if (si === true) espacio.desconectar() }
    }

    CuadroDeEntrada {
        id: conexion
        contenido: Component {
            // The sheet hands the connection to the row itself when its request ends.
            HojaConectarEspacio {
                alcance: fila.alcance
                espacioPropio: espacio
                cuadro: conexion
            }
        }
    }
}
