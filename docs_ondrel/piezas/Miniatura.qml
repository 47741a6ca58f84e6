import QtQuick
import DocsOndrel.Piezas
import QtQuick.Window
import TreboNas.Efectos
import TreboNas.Tema

// A file's thumbnail over its kind tile: cropped to the square and cut to the tile's corners. The
// tile shows until the picture arrives, and stays when it cannot be loaded; a new picture of the
// same entry replaces the old one only once it is ready. The picture is decoded off the UI thread,
// at the tile's size in physical pixels. `pedir` false: only a picture already on disk shows.
// A view of many icons gives `proporcion` (the screen's pixel ratio) once for all of them.
// The corners are cut as the picture is drawn, not through a layer of its own: a grid of
// hundreds of tiles would otherwise draw each one twice, and make and free a layer per cell.
Item {
    id: miniatura

    property var entrada
    property real lado
    property real radio
    property bool pedir: true
    property FuenteDeMiniaturas fuente
    property real proporcion: Screen.devicePixelRatio
    readonly property string ruta: entrada ? entrada.ruta : ""
    // The shown picture: the new one once decoded, the one it replaces meanwhile.
    readonly property Image mostrada: actual.status === Image.Ready ? actual : previa
    readonly property bool hayFoto: mostrada.status === Image.Ready
    readonly property bool conEfecto: GraphicsInfo.api !== GraphicsInfo.Software

    onRutaChanged: previa.source = ""

    EstadoDeMiniatura {
        id: estado
        fuente: miniatura.fuente
        entrada: miniatura.entrada
        lado: miniatura.lado
        proporcion: miniatura.proporcion
        pedir: miniatura.pedir
    }

    Image {
        id: previa
        anchors.fill: parent
        // The same size as the shown picture, so that it is taken from memory, not decoded.
        sourceSize: actual.sourceSize
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: !miniatura.conEfecto && miniatura.mostrada === previa && miniatura.hayFoto
    }
    Image {
        id: actual
        objectName: "miniatura"
        anchors.fill: parent
        source: estado.direccion
        sourceSize.width: Math.ceil(miniatura.lado * miniatura.proporcion)
        sourceSize.height: Math.ceil(miniatura.lado * miniatura.proporcion)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: !miniatura.conEfecto && status === Image.Ready
        onStatusChanged: {
            if (status === Image.Ready)
                previa.source = source;
            else if (status === Image.Error)
                estado.noSeLeyo();
        }
    }
    Recorte {
        anchors.fill: parent
        visible: miniatura.conEfecto && miniatura.hayFoto
        source: miniatura.mostrada
        radio: miniatura.radio
        // The middle of the picture that fills the square, as the image's crop draws it.
        parte: {
            const ancho = miniatura.mostrada.implicitWidth;
            const alto = miniatura.mostrada.implicitHeight;
            if (ancho <= 0 || alto <= 0)
                return Qt.rect(0, 0, 1, 1);
            const escala = Math.max(width / ancho, height / alto);
            const w = width / (ancho * escala);
            const h = height / (alto * escala);
            return Qt.rect((1 - w) / 2, (1 - h) / 2, w, h);
        }
    }
}
