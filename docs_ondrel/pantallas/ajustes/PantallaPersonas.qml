import QtQuick
import QtQuick.Controls
import DocsOndrel.Ajustes
import DocsOndrel.Piezas
import TreboNas.Piezas
import TreboNas.Tema

// Everyone who can sign in to Docs, with their role; adding a person opens their screen.
MarcoDeAjustes {
    id: pantalla

    property AlcanceDocs alcance
    // The signed-in person's id.
    property real miId: 0

    titulo: qsTr("People")
    acciones: ToolButton {
        icon.name: "user-plus"
        Accessible.name: qsTr("Add Person")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Add Person")
        onClicked: pantalla.agregar()
    }

    function abrir(persona) {
        recargarAlVolver = true;
        pantalla.empujar(Qt.resolvedUrl("PantallaPersona.qml"),
                         { alcance: pantalla.alcance, persona: persona, miId: pantalla.miId });
    }

    function agregar() {
        hoja.abrir();
    }

    // Coming back from a person's screen reloads; being shown the first time loads once.
    property bool recargarAlVolver: false
    StackView.onActivated: {
        if (recargarAlVolver)
            lista.recargar();
        recargarAlVolver = false;
    }
    Component.onCompleted: lista.recargar()

    ListaDePersonas {
        id: lista
        alcance: pantalla.alcance
        miId: pantalla.miId
    }

    EsperaOError {
        width: parent.width
        height: 200
        visible: lista.cargando || lista.error
        error: lista.error
        onReintentar: lista.recargar()
    }

    Column {
        width: parent.width
        visible: !lista.cargando && !lista.error
        topPadding: 16

        GrupoDeFilas {
            width: parent.width
            sangria: 62

            Repeater {
                model: lista.filas

                FilaDeCuadro {
                    id: fila
                    required property var modelData
                    width: parent.width
                    titulo: modelData.titulo
                    subtitulo: modelData.subtitulo
                    tocable: true
                    delante: Component {
                        InicialDePersona {
                            texto: fila.modelData.inicial
                            diametro: 36
                        }
                    }
                    detras: Component { Chevron {} }
                    onTocada: pantalla.abrir(modelData.persona)
                }
            }

            FilaDeCuadro {
                width: parent.width
                icono: "user-plus"
                titulo: qsTr("Add Person")
                tocable: true
                onTocada: pantalla.agregar()
            }
        }

        PieDeGrupo {
            texto: qsTr("Each person signs in to Docs with their email and password. Docs doesn't create NAS users.")
        }
    }

    CuadroDeEntrada {
        id: hoja
        contenido: Component {
            HojaPersonaNueva {
                alcance: pantalla.alcance
                listaDePersonas: lista
                cuadro: hoja
            }
        }
        onCerrado: (persona) => {
            if (persona)
                pantalla.abrir(persona);
        }
    }
}
