import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import DocsOndrel.Pantallas
import TreboNas.Tema

// The body of the folder screen: waiting or the failure with "Try Again", the empty folder, or
// the entries as a list or as a grid of icons. Both views are virtual (only what is on screen
// exists), move their current row or cell with the arrow keys, and reload when pulled down.
FocusScope {
    id: cuerpo

    required property EstadoCarpeta estado
    property bool iconos: false
    property FuenteDeMiniaturas miniaturas: null
    property real margenInferior: 0
    readonly property Item vista: iconos ? cuadricula : lista
    readonly property int actual: vista.currentIndex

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

    GridView {
        id: cuadricula
        objectName: "vistaIconos"
        readonly property real ancho: width - 32
        readonly property int columnas: Math.max(1, Math.ceil(ancho / 136))
        // Read once for every cell: each reading of the screen's ratio is an object per cell.
        readonly property real proporcion: Screen.devicePixelRatio
        anchors.fill: parent
        visible: cuerpo.iconos && cuerpo.estado.estado === EstadoCarpeta.Lista
        focus: cuerpo.iconos
        clip: true
        keyNavigationEnabled: true
        reuseItems: true
        topMargin: 8
        leftMargin: 16
        rightMargin: 16
        bottomMargin: 16 + cuerpo.margenInferior
        cellWidth: ancho / columnas
        cellHeight: 158
        // Cells exist one screen beyond each edge; those ahead ask for their thumbnails.
        cacheBuffer: Math.max(0, height)
        model: visible ? cuerpo.estado.modelo : null
        ScrollBar.vertical: ScrollBar {}
        onDragEnded: if (contentY < -topMargin - 72) cuerpo.estado.cargar()

        VentanaDeMiniaturas {
            id: ventana
            desde: cuadricula.contentY - cuadricula.originY
            alto: cuadricula.height
            altoDeFila: cuadricula.cellHeight
            columnas: cuadricula.columnas
        }

        // A focus scope, so the current cell shows the keyboard's focus.
        delegate: FocusScope {
            id: casilla
            required property var entrada
            required property bool elegida
            required property int index
            width: cuadricula.cellWidth
            height: cuadricula.cellHeight

            CeldaDeEntrada {
                x: 2
                width: parent.width - 4
                height: parent.height
                entrada: casilla.entrada
                seleccionando: cuerpo.estado.seleccionando
                seleccionada: casilla.elegida
                miniaturas: cuerpo.miniaturas
                pedirMiniatura: casilla.index >= ventana.primera && casilla.index < ventana.ultima
                proporcion: cuadricula.proporcion
                focus: true
                activeFocusOnTab: false
                onTocado: {
                    cuadricula.currentIndex = casilla.index;
                    cuerpo.abrir(casilla.index);
                }
                onMenuPedido: (posicion) => {
                    cuadricula.currentIndex = casilla.index;
                    cuerpo.menu(casilla.index, posicion);
                }
            }
        }
    }
}
