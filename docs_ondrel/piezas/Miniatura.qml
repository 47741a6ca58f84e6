import QtQuick
import DocsOndrel.Piezas
import QtQuick.Window
import TreboNas.Efectos
import TreboNas.Tema

// A file's thumbnail over its kind tile: cropped to the square and cut to the tile's corners. The
// tile shows until the picture arrives, and stays when it cannot be loaded; a new picture of the
// same entry replaces the old one only once it is ready. The picture is decoded off the UI thread,
// at the tile's size in physical pixels. `pedir` false: only a picture already on disk shows.
Item {
    id: miniatura

    property var entrada
    property real lado
    property real radio
    property bool pedir: true
    property FuenteDeMiniaturas fuente
    readonly property string ruta: entrada ? entrada.ruta : ""

    onRutaChanged: previa.source = ""

    EstadoDeMiniatura {
        id: estado
        fuente: miniatura.fuente
        entrada: miniatura.entrada
        lado: miniatura.lado
        proporcion: Screen.devicePixelRatio
        pedir: miniatura.pedir
    }

    Item {
        id: fotos
        anchors.fill: parent
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: Recorte {
            radio: miniatura.radio
        }

        Image {
            id: previa
            anchors.fill: parent
            // The same size as the shown picture, so that it is taken from memory, not decoded.
            sourceSize: actual.sourceSize
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: status === Image.Ready && actual.status !== Image.Ready
        }
        Image {
            id: actual
            objectName: "miniatura"
            anchors.fill: parent
            source: estado.direccion
            sourceSize.width: Math.ceil(miniatura.lado * Screen.devicePixelRatio)
            sourceSize.height: Math.ceil(miniatura.lado * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: status === Image.Ready
            onStatusChanged: {
                if (status === Image.Ready)
                    previa.source = source;
                else if (status === Image.Error)
                    estado.noSeLeyo();
            }
        }
    }
}
