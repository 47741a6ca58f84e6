import QtQuick
import DocsOndrel.Piezas
import TreboNas.Tema

// One entry as a cell of the icon view: the big kind tile (with the selection mark on its lower
// right corner in selection mode), the name in up to two lines and the detail line, centred.
Tocable {
    id: celda

    property var entrada
    property bool seleccionando: false
    property FuenteDeMiniaturas miniaturas: null
    property bool pedirMiniatura: true
    property real proporcion: Screen.devicePixelRatio
    readonly property string detalle: entrada ? Formato.detalle(entrada) : ""

    radio: 12
    implicitWidth: 76 + 16
    implicitHeight: columna.implicitHeight + 16
    Accessible.name: entrada ? entrada.nombre : ""
    Accessible.description: detalle

    Column {
        id: columna
        x: 8
        y: 8
        width: celda.width - 16
        spacing: 0

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 76
            height: 76

            IconoDeTipo {
                lado: 76
                entrada: celda.entrada
                miniaturas: celda.miniaturas
                pedirMiniatura: celda.pedirMiniatura
                proporcion: celda.proporcion
            }
            // Made only in selection mode: a grid makes and drops cells as it scrolls.
            Loader {
                active: celda.seleccionando
                x: 76 - 22 + 4
                y: 76 - 22 + 4
                sourceComponent: Rectangle {
                    // The mark sits on a disc of the page colour so it reads over a thumbnail.
                    width: 22
                    height: 22
                    radius: 11
                    color: Tema.grises.fondoPagina

                    MarcaDeSeleccion {
                        anchors.fill: parent
                        marcada: celda.seleccionada
                    }
                }
            }
        }
        Item {
            width: 1
            height: 8
        }
        Text {
            width: parent.width
            text: celda.entrada ? celda.entrada.nombreSinExtension : ""
            color: Tema.grises.tinta
            font.pixelSize: 13
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
        Text {
            width: parent.width
            visible: celda.detalle !== ""
            text: celda.detalle
            color: Tema.grises.tintaMedia
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
