import QtQuick
import QtQuick.Controls
import DocsOndrel.Ajustes
import DocsOndrel.Piezas
import TreboNas.Piezas
import TreboNas.Tema

// One level of the NAS folder chooser. `elegida` carries the folder chosen here or at any deeper
// level, which passes it up while this level is still shown.
MarcoDeAjustes {
    id: pantalla

    property AlcanceDocs alcance
    // The folder whose subfolders are shown; empty for the top of the NAS.
    property var carpeta: ({})

    signal elegida(var carpetaDelNas)

    titulo: nivel.titulo

    function abrir(hija) {
        const siguiente = pantalla.empujar(Qt.resolvedUrl("PantallaElegirCarpetaDelNas.qml"),
                                           { alcance: pantalla.alcance, carpeta: hija });
        if (siguiente)
            siguiente.elegida.connect(pantalla.elegida);
    }

    function tocar(fila) {
        if (fila.entrable)
            abrir(fila.carpeta);
        else if (fila.agregable)
            pantalla.elegida(fila.carpeta);
    }

    Component.onCompleted: nivel.pedir()

    CarpetasDelNas {
        id: nivel
        alcance: pantalla.alcance
        carpeta: pantalla.carpeta
    }

    EsperaOError {
        width: parent.width
        height: 200
        visible: nivel.cargando || nivel.error
        error: nivel.error
        onReintentar: nivel.pedir()
    }

    Column {
        width: parent.width
        visible: !nivel.cargando && !nivel.error

        TituloDeGrupo { texto: nivel.tituloDeGrupo }

        GrupoDeFilas {
            width: parent.width
            sangria: 46

            FilaDeCuadro {
                width: parent.width
                visible: nivel.filas.length === 0
                icono: "carpeta"
                titulo: qsTr("No folders inside.")
            }

            Repeater {
                model: nivel.filas

                FilaDeCuadro {
                    id: fila
                    required property var modelData
                    width: parent.width
                    icono: modelData.agregable ? "carpeta" : "prohibit"
                    titulo: modelData.nombre
                    subtitulo: modelData.porQueNo
                    tocable: modelData.entrable || modelData.agregable
                    detras: modelData.entrable || modelData.agregable ? alFinal : null
                    onTocada: pantalla.tocar(modelData)

                    Component {
                        id: alFinal
                        Row {
                            spacing: 4
                            Button {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: fila.modelData.agregable
                                flat: true
                                text: qsTr("Add")
                                Accessible.description: fila.modelData.nombre
                                onClicked: pantalla.elegida(fila.modelData.carpeta)
                            }
                            Chevron {
                                anchors.verticalCenter: parent.verticalCenter
                                opacity: fila.modelData.entrable ? 1 : 0
                            }
                        }
                    }
                }
            }
        }

        PieDeGrupo {
            texto: qsTr("Add NAS folders so the people you choose can see them. Nothing moves on the NAS.")
        }
    }
}
