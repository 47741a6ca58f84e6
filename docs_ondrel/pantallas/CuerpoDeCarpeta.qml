import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import DocsOndrel.Pantallas
import TreboNas.Tema

// The body of the folder screen: waiting or the failure with "Try Again", the empty folder, or
// the entries as a list or as a grid of icons. Both views are virtual (only what is on screen
// exists), move their current row or cell with the arrow keys (the icons also with Home, End,
// Page Up and Page Down), and reload when pulled down.
FocusScope {
    id: cuerpo

    required property EstadoCarpeta estado
    property bool iconos: false
    property FuenteDeMiniaturas miniaturas: null
    property real margenInferior: 0
    // The current entry: the list's current row, or the icon view's current cell.
    readonly property int actual: iconos ? filas.actual : lista.currentIndex

    signal abrir(int fila)
    signal menu(int fila, var posicion)

    // The states stand in the middle of the room the entries would have, clear of the dock.
    EsperaOError {
        objectName: "esperaOError"
        width: parent.width
        height: parent.height - cuerpo.margenInferior
        enMedio: true
        visible: cuerpo.estado.estado === EstadoCarpeta.Esperando || cuerpo.estado.estado === EstadoCarpeta.Fallo
        error: cuerpo.estado.estado === EstadoCarpeta.Fallo
        onReintentar: cuerpo.estado.cargar()
    }

    Column {
        objectName: "carpetaVacia"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, (parent.height - cuerpo.margenInferior - height) / 2)
        width: Math.min(parent.width - 48, 360)
        visible: cuerpo.estado.estado === EstadoCarpeta.Vacia
        spacing: 12

        Icono {
            anchors.horizontalCenter: parent.horizontalCenter
            nombre: "carpeta"
            lado: 44
            color: Tema.grises.tintaSuave
        }
        Text {
            width: parent.width
            text: qsTr("This folder is empty")
            color: Tema.grises.tintaMedia
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    ListView {
        id: lista
        objectName: "vistaLista"
        anchors.fill: parent
        visible: !cuerpo.iconos && cuerpo.estado.estado === EstadoCarpeta.Lista
        focus: !cuerpo.iconos
        clip: true
        keyNavigationEnabled: true
        reuseItems: true
        topMargin: 4
        leftMargin: 8
        rightMargin: 8
        bottomMargin: 16 + cuerpo.margenInferior
        model: visible ? cuerpo.estado.modelo : null
        ScrollBar.vertical: ScrollBar {}
        onDragEnded: if (contentY < -topMargin - 72) cuerpo.estado.cargar()

        delegate: FilaDeEntrada {
            id: fila
            required entrada
            required property bool elegida
            required property int index
            width: lista.width - 16
            seleccionando: cuerpo.estado.seleccionando
            seleccionada: elegida
            miniaturas: cuerpo.miniaturas
            activeFocusOnTab: false
            onTocado: {
                lista.currentIndex = index;
                cuerpo.abrir(index);
            }
            onMenuPedido: (posicion) => {
                lista.currentIndex = index;
                cuerpo.menu(index, posicion);
            }
        }
    }

    // Rows of cells: a row scrolled out is kept and given the entries of the row coming in,
    // so scrolling rebinds a few cells instead of making them. Which entry is in which cell and
    // how the keys move the current cell is decided by `FilasDeIconos`.
    ListView {
        id: cuadricula
        objectName: "vistaIconos"
        readonly property real ancho: width - 32
        readonly property int columnas: Math.max(1, Math.ceil(ancho / 136))
        readonly property real anchoDeCelda: ancho / columnas
        readonly property int altoDeFila: 158
        // Read once for every cell: each reading of the screen's ratio is an object per cell.
        readonly property real proporcion: Screen.devicePixelRatio
        anchors.fill: parent
        visible: cuerpo.iconos && cuerpo.estado.estado === EstadoCarpeta.Lista
        focus: cuerpo.iconos
        clip: true
        keyNavigationEnabled: false
        reuseItems: true
        topMargin: 8
        leftMargin: 16
        rightMargin: 16
        bottomMargin: 16 + cuerpo.margenInferior
        // Rows exist one screen beyond each edge; those ahead ask for their thumbnails.
        cacheBuffer: Math.max(0, height)
        model: filas
        ScrollBar.vertical: ScrollBar {}
        onDragEnded: if (contentY < -topMargin - 72) cuerpo.estado.cargar()
        Keys.onPressed: (evento) => {
            evento.accepted = filas.mover(evento.key, evento.modifiers, Math.floor(height / altoDeFila));
            if (evento.accepted)
                cuadricula.seguir(true);
        }

        // The current cell's row becomes the view's current row, which has the focus. Set when
        // the person moves, and once a new listing (or width) has filled the view: set while it
        // fills, it makes the first screen markedly slower. `mostrar`: brought into sight at
        // once (the view's own following glides at a fixed speed).
        function seguir(mostrar) {
            currentIndex = filas.filaActual;
            if (mostrar)
                positionViewAtIndex(filas.filaActual, ListView.Contain);
        }

        FilasDeIconos {
            id: filas
            modelo: cuadricula.visible ? cuerpo.estado.modelo : null
            columnas: cuadricula.columnas
            onModelReset: Qt.callLater(cuadricula.seguir, false)
        }

        VentanaDeMiniaturas {
            id: ventana
            desde: cuadricula.contentY - cuadricula.originY
            alto: cuadricula.height
            altoDeFila: cuadricula.altoDeFila
            columnas: cuadricula.columnas
        }

        // A focus scope, so the current cell of the current row shows the keyboard's focus.
        delegate: FocusScope {
            id: fila
            required property int primera
            required property var celdas
            width: cuadricula.ancho
            height: cuadricula.altoDeFila

            Repeater {
                model: cuadricula.columnas

                CeldaDeEntrada {
                    id: celda
                    required property int index
                    readonly property int indice: fila.primera + index
                    // None past the last entry, in a short last row.
                    readonly property var dato: fila.celdas[index]
                    x: index * cuadricula.anchoDeCelda + 2
                    width: cuadricula.anchoDeCelda - 4
                    height: fila.height
                    visible: dato !== undefined
                    entrada: dato ? dato.entrada : undefined
                    seleccionando: cuerpo.estado.seleccionando
                    seleccionada: dato ? dato.elegida : false
                    miniaturas: cuerpo.miniaturas
                    pedirMiniatura: indice >= ventana.primera && indice < ventana.ultima
                    proporcion: cuadricula.proporcion
                    focus: indice === filas.actual
                    activeFocusOnTab: false
                    onTocado: {
                        filas.actual = celda.indice;
                        cuadricula.seguir(false);
                        cuerpo.abrir(celda.indice);
                    }
                    onMenuPedido: (posicion) => {
                        filas.actual = celda.indice;
                        cuadricula.seguir(false);
                        cuerpo.menu(celda.indice, posicion);
                    }
                }
            }
        }
    }
}
