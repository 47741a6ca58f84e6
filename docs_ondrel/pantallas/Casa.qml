import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import DocsOndrel.Pantallas
import DockOndrel
import TreboNas.Tema

// The home shell: Recents, Browse and Settings, each with its own stack of screens that
// survives switching sections and crossing the 700-pixel width. Wide: the side bar on the left.
// Narrow: the floating dock over the bottom of the screens, which keep that space free; it
// shrinks while a person scrolls down.
Rectangle {
    id: laCasa

    required property AlcanceDocs alcance
    property FuenteDeMiniaturas miniaturas: null
    // Builds the Settings section's first screen.
    property Component ajustes: null
    readonly property bool telefono: estadoCasa.esTelefono(width)
    // The height the screens keep free at the bottom for the dock; none while an on-screen
    // keyboard is up, which hides the dock.
    readonly property real reservado: telefono && !Qt.inputMethod.visible ? dock.colocacion.arriba : 0
    readonly property EstadoCasa estado: estadoCasa
    readonly property LugaresAlDia lugaresAlDia: alDia
    readonly property ListaDeLugares lugares: listaDeLugares
    readonly property StackView pilaVisible: [pilaRecientes, pilaExplorar, pilaAjustes][estadoCasa.seccion]
    // The Settings section's stack: its messages come and go with it.
    readonly property StackView pilaDeAjustes: pilaAjustes

    // A file to preview over the whole shell: `entradas` to page through, starting at `inicial`.
    signal vistaPreviaPedida(var entradas, var inicial)

    // Opens an entry shown in `lista` on the stack `pila`: a folder is pushed with `camino` one
    // step longer; a file (already recorded as recent by `apertura`) opens in the preview.
    function abrirCarpeta(pila, camino) {
        pila.push(pantallaCarpeta, { camino: camino });
    }
    function abrirArchivo(apertura) {
        if (apertura && apertura.entradas)
            laCasa.vistaPreviaPedida(apertura.entradas, apertura.inicial);
    }
    function volver() {
        if (laCasa.pilaVisible.depth > 1)
            laCasa.pilaVisible.pop();
    }

    color: Tema.grises.fondoPagina

    EstadoCasa {
        id: estadoCasa
        onALaRaiz: (seccion) => [pilaRecientes, pilaExplorar, pilaAjustes][seccion].pop(null)
        onAbrirCarpeta: (paso) => laCasa.abrirCarpeta(pilaExplorar, [paso])
    }
    LugaresAlDia {
        id: alDia
        onVersionChanged: listaDeLugares.cargar()
    }
    ListaDeLugares {
        id: listaDeLugares
        alcance: laCasa.alcance
    }

    Shortcut {
        sequences: [StandardKey.Back, "Alt+Left"]
        onActivated: laCasa.volver()
    }
    // The mouse's back button, wherever the pointer is: no piece of the shell takes that button.
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: laCasa.volver()
    }

    BarraLateral {
        id: barra
        visible: !laCasa.telefono
        width: 244
        height: parent.height
        estado: estadoCasa
        lugares: listaDeLugares
    }
    Rectangle {
        id: divisor
        visible: !laCasa.telefono
        x: barra.width
        width: 1
        height: parent.height
        color: Tema.grises.linea
    }

    AchiqueDock {
        id: achique
    }

    Item {
        id: pilas
        x: laCasa.telefono ? 0 : divisor.x + 1
        width: laCasa.width - x
        height: laCasa.height

        SondaScrollDock {
            id: sonda
            anchors.fill: parent
            achique: achique

            StackView {
                id: pilaRecientes
                anchors.fill: parent
                visible: estadoCasa.seccion === EstadoCasa.Recientes
                focus: visible
                initialItem: PantallaRecientes {
                    alcance: laCasa.alcance
                    miniaturas: laCasa.miniaturas
                    casa: laCasa
                    margenInferior: laCasa.reservado
                }
            }
            StackView {
                id: pilaExplorar
                anchors.fill: parent
                visible: estadoCasa.seccion === EstadoCasa.Explorar
                focus: visible
                initialItem: PantallaExplorar {
                    alcance: laCasa.alcance
                    casa: laCasa
                    lugaresAlDia: alDia
                    margenInferior: laCasa.reservado
                }
            }
            StackView {
                id: pilaAjustes
                anchors.fill: parent
                visible: estadoCasa.seccion === EstadoCasa.Ajustes
                focus: visible
                initialItem: laCasa.ajustes
            }
        }
    }

    DockOndrel {
        id: dock
        objectName: "dock"
        visible: laCasa.reservado > 0
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        secciones: [{ etiqueta: qsTr("Recents"), icono: "recientes", rellenoActivo: false },
                    { etiqueta: qsTr("Browse"), icono: "carpeta" },
                    { etiqueta: qsTr("Settings"), icono: "ajustes" }]
        actual: estadoCasa.seccion
        onElegida: (indice) => estadoCasa.ir(indice)
        achique: achique
        detras: sonda
    }

    Component {
        id: pantallaCarpeta

        PantallaCarpeta {
            alcance: laCasa.alcance
            miniaturas: laCasa.miniaturas
            casa: laCasa
            margenInferior: laCasa.reservado
        }
    }
}
