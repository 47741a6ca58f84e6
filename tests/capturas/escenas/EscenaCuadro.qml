import QtQuick
import Capturas
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas
import DocsOndrel.Piezas

// A dialog of the shared pieces, open over a folder: a dialog on a wide window, a bottom sheet on
// a narrow one.
EscenaFilas {
    id: escena

    CuadroDeEntrada {
        id: dialogo
        contenido: Component {
            CuerpoDeCuadro {
                titulo: Muestras.texto("renombrar")
                explicacion: Muestras.texto("renombrarExplica")
                botones: Component {
                    BotonesDeCuadro {
                        cuadro: dialogo
                        texto: Muestras.texto("guardar")
                    }
                }

                CampoSinBarra {
                    width: parent.width
                    text: "Vacaciones en la costa"
                }
                GrupoDeFilas {
                    width: parent.width
                    sangria: 48

                    FilaDeCuadro {
                        width: parent.width
                        icono: "espacio"
                        titulo: Muestras.texto("espacio")
                        subtitulo: "/Fotos/Viajes"
                        tocable: true
                        detras: Component { Icono { nombre: "chevron"; lado: 16; color: Tema.grises.tintaSuave } }
                    }
                    FilaDeCuadro {
                        width: parent.width
                        icono: "casa"
                        titulo: Muestras.texto("casa")
                        detras: Component { Switch { checked: true } }
                    }
                    FilaDeCuadro {
                        width: parent.width
                        delante: Component { IconoDeTipo { lado: 28; entrada: Muestras.entradas[4] } }
                        titulo: "Presupuesto 2024"
                        subtitulo: "48.1 KB"
                    }
                }
            }
        }
        Component.onCompleted: Qt.callLater(abrir)
    }
}
