import QtQuick
import QtQuick.Controls
import DocsOndrel.Ajustes
import DocsOndrel.Piezas
import TreboNas.Piezas
import TreboNas.Tema

// The household folders with who sees each one; adding one goes through the NAS folder chooser
// and then straight to the new folder's screen.
MarcoDeAjustes {
    id: pantalla

    property AlcanceDocs alcance
    property real miId: 0

    titulo: qsTr("Household Folders")
    acciones: ToolButton {
        icon.name: "folder-simple-plus"
        Accessible.name: qsTr("Add Folder")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Add Folder")
        onClicked: pantalla.agregar()
    }

    function abrir(carpeta) {
        recargarAlVolver = true;
        pantalla.empujar(Qt.resolvedUrl("PantallaCarpetaDeLaCasa.qml"),
                         { alcance: pantalla.alcance, carpeta: carpeta, miId: pantalla.miId });
    }

    function agregar() {
        recargarAlVolver = false;
        const eleccion = pantalla.empujar(Qt.resolvedUrl("PantallaElegirCarpetaDelNas.qml"),
                                          { alcance: pantalla.alcance });
        if (!eleccion)
            return;
        eleccion.elegida.connect((carpetaDelNas) => {
            pantalla.volverAqui();
            lista.agregar(carpetaDelNas);
        });
    }

    // Coming back from a folder reloads; coming back from the chooser does not (an addition
    // brings the list with it).
    property bool recargarAlVolver: false
    StackView.onActivated: if (recargarAlVolver) lista.recargar()
    Component.onCompleted: lista.recargar()

    ListaDeCarpetasDeLaCasa {
        id: lista
        alcance: pantalla.alcance
        onAviso: (texto) => pantalla.aviso(texto)
        onLugaresCambiados: pantalla.lugaresCambiados()
        onAbrir: (carpeta) => pantalla.abrir(carpeta)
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
            sangria: 46

            Repeater {
                model: lista.filas

                FilaDeCuadro {
                    required property var modelData
                    width: parent.width
                    icono: modelData.esta ? "carpeta" : "folder-simple-dashed"
                    titulo: modelData.nombre
                    subtitulo: modelData.resumen
                    tocable: true
                    detras: Component { Chevron {} }
                    onTocada: pantalla.abrir(modelData.carpeta)
                }
            }

            FilaDeCuadro {
                width: parent.width
                icono: "folder-simple-plus"
                titulo: qsTr("Add Folder")
                tocable: true
                onTocada: pantalla.agregar()
            }
        }

        PieDeGrupo { texto: lista.pie }
    }
}
