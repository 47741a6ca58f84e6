import QtQuick
import DocsOndrel.Piezas
import QtQuick.Window
import TreboNas.Efectos
import TreboNas.Tema

// A file's thumbnail over its kind tile: cropped to the square and cut to the tile's corners. The
// tile shows until the picture arrives, and stays when it cannot be loaded; a new picture of the
// same entry replaces the old one only once it is ready.
Item {
    id: miniatura

    property var entrada
    property real lado
    property real radio
    property FuenteDeMiniaturas fuente

    EstadoDeMiniatura {
        id: estado
        fuente: miniatura.fuente
        ruta: miniatura.entrada ? miniatura.entrada.ruta : ""
        lado: miniatura.lado
        proporcion: Screen.devicePixelRatio
        onRutaChanged: previa.source = ""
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
            fillMode: Image.PreserveAspectCrop
            visible: status === Image.Ready && actual.status !== Image.Ready
        }
        Image {
            id: actual
            anchors.fill: parent
            source: estado.direccion
            sourceSize.width: Math.ceil(miniatura.lado * Screen.devicePixelRatio)
            sourceSize.height: Math.ceil(miniatura.lado * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: status === Image.Ready
            onStatusChanged: if (status === Image.Ready) previa.source = source
        }
    }
}
