import QtQuick
import QtQuick.Controls
import DocsOndrel.Ajustes
import DocsOndrel.Piezas
import TreboNas.Piezas
import TreboNas.Tema

// One person of the household: their role, the household folders they see, their NAS space, and
// deleting them.
MarcoDeAjustes {
    id: pantalla

    property AlcanceDocs alcance
    property var persona: ({})
    property real miId: 0

    titulo: estado.nombreVisible
    acciones: BusyIndicator {
        visible: estado.ocupado
        running: visible
        implicitWidth: 18 + 24
        implicitHeight: 18 + 24
        padding: 12
    }

    EstadoDePersona {
        id: estado
        alcance: pantalla.alcance
        persona: pantalla.persona
        miId: pantalla.miId
        onAviso: (texto) => pantalla.aviso(texto)
        onLugaresCambiados: pantalla.lugaresCambiados()
        onEliminada: pantalla.cerrar()
    }

    Component.onCompleted: estado.pedirCarpetas()

    Item { width: 1; height: 16 }

    GrupoDeFilas {
        width: parent.width
        sangria: 66

        FilaDeCuadro {
            width: parent.width
            titulo: estado.titulo
            subtitulo: estado.persona.usuario ?? ""
            delante: Component {
                InicialDePersona {
                    texto: estado.nombreVisible
                    diametro: 40
                }
            }
        }
    }

    TituloDeGrupo { texto: qsTr("Role") }

    EleccionDeRol {
        width: parent.width
        rol: estado.persona.rol ?? ""
        puedeCambiar: estado.puedeCambiarRol
        onElegido: (rol) => estado.cambiarRol(rol)
    }

    PieDeGrupo {
        visible: estado.soyYo
        texto: qsTr("Another administrator can change your own role.")
    }

    TituloDeGrupo { texto: qsTr("Household folders they see") }

    EsperaOError {
        width: parent.width
        height: 160
        visible: estado.cargandoCarpetas || estado.errorCarpetas
        error: estado.errorCarpetas
        onReintentar: estado.pedirCarpetas()
    }

    GrupoDeFilas {
        width: parent.width
        visible: !estado.cargandoCarpetas && !estado.errorCarpetas && estado.carpetas.length === 0

        FilaDeCuadro {
            width: parent.width
            icono: "carpeta"
            titulo: qsTr("There are no household folders yet.")
        }
    }

    Column {
        width: parent.width
        visible: !estado.cargandoCarpetas && !estado.errorCarpetas && estado.carpetas.length > 0

        GrupoDeFilas {
            width: parent.width
            sangria: 46

            Repeater {
                model: estado.carpetas

                FilaDeCuadro {
                    id: fila
                    required property var modelData
                    width: parent.width
                    icono: modelData.esta ? "carpeta" : "folder-simple-dashed"
                    titulo: modelData.nombre
                    subtitulo: modelData.subtitulo
                    tocable: !modelData.inerte
                    detras: Component {
                        CheckBox {
                            checked: fila.modelData.marcada
                            enabled: !fila.modelData.inerte
                            Accessible.name: fila.modelData.nombre
                            onToggled: estado.marcar(fila.modelData.id, checked)
                        }
                    }
                    onTocada: estado.marcar(modelData.id, !modelData.marcada)
                }
            }
        }

        PieDeGrupo {
            texto: qsTr("They'll see the ones you check. Folders for the whole household are already visible.")
        }
    }

    Column {
        width: parent.width
        visible: estado.verEspacio

        TituloDeGrupo { texto: qsTr("NAS space") }

        GrupoDeFilas {
            width: parent.width

            FilaDeCuadro {
                width: parent.width
                icono: "espacio"
                titulo: estado.tituloEspacio
                subtitulo: estado.subtituloEspacio
                lineasDeSubtitulo: 3
                detras: estado.conEspacio ? desconectar : null

                Component {
                    id: desconectar
                    Button {
                        flat: true
                        enabled: !estado.ocupado
                        text: qsTr("Disconnect")
                        onClicked: pregunta.preguntar(
                            qsTr("Disconnect %1’s NAS space?").arg(estado.nombreVisible),
                            qsTr("It stops showing in Docs. Nothing is deleted from the NAS, and it can be connected again."),
                            qsTr("Disconnect"),
                            (si) => { if (si) estado.desconectarEspacio() })
                    }
                }
            }
        }
    }

    Column {
        width: parent.width
        visible: !estado.soyYo
        topPadding: 24

        GrupoDeFilas {
            width: parent.width

            FilaRoja {
                width: parent.width
                icono: "trash"
                text: qsTr("Delete Person")
                onTocada: pregunta.preguntar(
                    qsTr("Delete %1?").arg(estado.nombreVisible),
                    qsTr("They won't be able to sign in to Docs anymore. Nothing is deleted from the NAS: their files stay where they are."),
                    qsTr("Delete"),
                    (si) => { if (si) estado.eliminar() })
            }
        }
    }

    Preguntar { id: pregunta }
}
