import QtQuick
import QtQuick.Controls

// A view that zooms its one child (up to `maximo` times) and pans it: the wheel and a pinch zoom
// around the pointer, a double click toggles between fitting and 2.5×. The child is laid out at
// `ancho` × `alto` times the zoom, centred while it is smaller than the view. At 1× it lets
// swipes through, so the pages around it can be reached.
Flickable {
    id: vista

    property real maximo: 6
    // The child's size at 1×.
    property real ancho: width
    property real alto: height
    property real zoom: 1
    default property alias contenido: lienzo.data

    function ampliar(nuevo, px, py) {
        nuevo = Math.max(1, Math.min(maximo, nuevo));
        if (nuevo === zoom)
            return;
        const f = nuevo / zoom;
        const cx = contentX + px - lienzo.x;
        const cy = contentY + py - lienzo.y;
        zoom = nuevo;
        contentX = Math.max(0, Math.min(contentWidth - width, cx * f - px + lienzo.x));
        contentY = Math.max(0, Math.min(contentHeight - height, cy * f - py + lienzo.y));
    }

    clip: true
    interactive: zoom > 1
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: Math.max(width, ancho * zoom)
    contentHeight: Math.max(height, alto * zoom)
    onWidthChanged: zoom = 1

    Item {
        id: lienzo
        x: Math.max(0, (vista.contentWidth - width) / 2)
        y: Math.max(0, (vista.contentHeight - height) / 2)
        width: vista.ancho * vista.zoom
        height: vista.alto * vista.zoom
    }

    WheelHandler {
        orientation: Qt.Vertical
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (evento) => vista.ampliar(vista.zoom * Math.pow(1.0015, evento.angleDelta.y),
                                           point.position.x, point.position.y)
    }
    PinchHandler {
        property real base: 1
        target: null
        onActiveChanged: if (active) base = vista.zoom / scale
        onScaleChanged: if (active) vista.ampliar(base * scale, centroid.position.x, centroid.position.y)
    }
    TapHandler {
        onDoubleTapped: (punto) => vista.ampliar(vista.zoom > 1 ? 1 : 2.5, punto.position.x, punto.position.y)
    }
}
