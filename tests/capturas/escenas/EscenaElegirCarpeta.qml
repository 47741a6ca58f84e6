import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes
import TreboNas.Piezas
import TreboNas.Tema

// The NAS folder chooser at the top of the NAS, with made-up folders: one that can be added and
// entered, and one for each reason a folder can't be added.
MarcoDeAjustes {
    id: escena
    titulo: "Add Folder"

    readonly property var carpetas: [
        { nombre: "Público", estado: "", motivo: "", hijas: true },
        { nombre: "Música", estado: "", motivo: "", hijas: false },
        { nombre: "Fotos", estado: "mirada", motivo: "", hijas: true },
        { nombre: "homes", estado: "", motivo: "cuentas", hijas: true },
        { nombre: "beto", estado: "", motivo: "personal", hijas: true },
        { nombre: "Copias", estado: "contiene", motivo: "", hijas: true },
        { nombre: "@eaDir", estado: "", motivo: "reservada", hijas: false },
    ]

    TituloDeGrupo { texto: "NAS" }
    GrupoDeFilas {
        width: parent.width
        sangria: 46
        Repeater {
            model: escena.carpetas
            FilaDeCuadro {
                id: fila
                required property var modelData
                readonly property bool agregable: ReglasDeCarpetas.sePuedeAgregar(modelData.estado, modelData.motivo)
                readonly property bool entrable: ReglasDeCarpetas.sePuedeEntrar(modelData.hijas, modelData.motivo)
                width: parent.width
                icono: agregable ? "carpeta" : "prohibit"
                titulo: modelData.nombre
                subtitulo: ReglasDeCarpetas.porQueNo(modelData.estado, modelData.motivo)
                tocable: agregable || entrable
                detras: Component {
                    Row {
                        spacing: 4
                        Button { visible: fila.agregable; flat: true; text: "Add" }
                        Icono {
                            anchors.verticalCenter: parent.verticalCenter
                            opacity: fila.entrable ? 1 : 0
                            nombre: "chevron"
                            lado: 16
                            color: Tema.grises.tintaSuave
                        }
                    }
                }
            }
        }
    }
    PieDeGrupo { texto: "Add NAS folders so the people you choose can see them. Nothing moves on the NAS." }
}
