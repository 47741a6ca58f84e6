import QtQuick
import QtQuick.Controls
import DocsOndrel.Ajustes
import DocsOndrel.Piezas
import TreboNas.Piezas
import TreboNas.Tema

// One household folder: where it is on the NAS, its name in Docs, who sees it, and removing it
// from Docs (nothing is deleted from the NAS).
MarcoDeAjustes {
    id: pantalla

    property AlcanceDocs alcance
    property var carpeta: ({})
    property real miId: 0

    titulo: estado.nombre
    acciones: BusyIndicator {
        visible: estado.ocupado
        running: visible
        implicitWidth: 18 + 24
        implicitHeight: 18 + 24
        padding: 12
    }

    EstadoDeCarpetaDeLaCasa {
        id: estado
        alcance: pantalla.alcance
        carpeta: pantalla.carpeta
        miId: pantalla.miId
        onAviso: (texto) => pantalla.aviso(texto)
        onLugaresCambiados: pantalla.lugaresCambiados()
        onQuitada: pantalla.cerrar()
    }

    Component.onCompleted: estado.pedirPersonas()

    Item { width: 1; height: 16 }

    GrupoDeFilas {
        width: parent.width
        sangria: 46

        FilaDeCuadro {
            width: parent.width
            icono: estado.esta ? "carpeta" : "folder-simple-dashed"
            titulo: qsTr("Location on the NAS")
            subtitulo: estado.ubicacion
            lineasDeSubtitulo: 3
        }
        FilaDeCuadro {
            width: parent.width
            icono: "pencil-simple"
            titulo: qsTr("Rename")
            subtitulo: qsTr("This is how it shows in Docs; it doesn't change on the NAS")
            lineasDeSubtitulo: 2
            tocable: true
            enabled: !estado.ocupado
            detras: Component { Chevron {} }
            onTocada: nombre.abrir()
        }
    }

    TituloDeGrupo { texto: qsTr("Who sees it") }

    GrupoDeFilas {
        width: parent.width

        FilaDeCuadro {
            id: todos
            width: parent.width
            titulo: qsTr("Whole household")
            tocable: true
            enabled: !estado.ocupado
            detras: Component {
                Switch {
                    checked: estado.paraTodos
                    enabled: !estado.ocupado
                    Accessible.name: qsTr("Whole household")
                    onToggled: estado.cambiarParaTodos(checked)
                }
            }
            onTocada: estado.cambiarParaTodos(!estado.paraTodos)
        }
    }

    PieDeGrupo { texto: qsTr("Everyone in Docs sees it, including people you add later.") }

    Column {
        width: parent.width
        visible: !estado.paraTodos
        topPadding: 8

        EsperaOError {
            width: parent.width
            height: 160
            visible: estado.cargandoPersonas || estado.errorPersonas
            error: estado.errorPersonas
            onReintentar: estado.pedirPersonas()
        }

        GrupoDeFilas {
            width: parent.width
            sangria: 58
            visible: !estado.cargandoPersonas && !estado.errorPersonas

            Repeater {
                model: estado.personas

                FilaDeCuadro {
                    id: fila
                    required property var modelData
                    width: parent.width
                    titulo: modelData.titulo
                    subtitulo: modelData.usuario
                    tocable: !estado.ocupado
                    delante: Component {
                        InicialDePersona {
                            texto: fila.modelData.inicial
                            diametro: 32
                        }
                    }
                    detras: Component {
                        CheckBox {
                            checked: fila.modelData.marcada
                            enabled: !estado.ocupado
                            Accessible.name: fila.modelData.titulo
                            onToggled: estado.marcar(fila.modelData.id, checked)
                        }
                    }
                    onTocada: estado.marcar(modelData.id, !modelData.marcada)
                }
            }
        }
    }

    Column {
        width: parent.width
        topPadding: 24

        GrupoDeFilas {
            width: parent.width

            FilaRoja {
                width: parent.width
                icono: "minus-circle"
                text: qsTr("Remove from Docs")
                onTocada: pregunta.preguntar(
                    qsTr("Remove “%1” from Docs?").arg(estado.nombre),
                    qsTr("Nothing is deleted from the NAS: the folder and its files stay where they are. It just stops showing in Docs."),
                    qsTr("Remove"),
                    (si) => { if (si) estado.quitar() })
            }
        }
    }

    Preguntar { id: pregunta }

    HojaNombre {
        id: nombre
        titulo: qsTr("Rename")
        boton: qsTr("Save")
        actual: estado.nombre
        validar: (texto) => estado.nombreNuevo(texto)
        onNombrado: (nuevo) => estado.renombrar(nuevo)
    }
}
