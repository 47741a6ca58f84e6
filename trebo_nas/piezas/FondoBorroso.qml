import QtQuick
import TreboNas.Piezas
import TreboNas.Efectos

// What lies behind a panel, blurred and cut to the panel's rounded shape: the part of `fuente`
// under this item, with a Gaussian blur of `sigma`. Nothing without a source.
Item {
    id: fondo

    property Item fuente: null
    property real sigma: 22
    property real radio: 0
    property real radioArriba: radio
    property real radioAbajo: radio

    visible: fuente !== null && width > 0 && height > 0

    // Where this item lies over the source; followed while either moves.
    function medir() {
        if (!fuente)
            return;
        const p = fondo.mapToItem(fuente, 0, 0);
        captura.sourceRect = Qt.rect(p.x, p.y, fondo.width, fondo.height);
    }

    onWidthChanged: medir()
    onHeightChanged: medir()
    onFuenteChanged: medir()

    Timer {
        // Panels slide and sheets are dragged through transforms, which move no property here.
        interval: 16
        repeat: true
        running: fondo.visible
        onTriggered: fondo.medir()
    }

    ShaderEffectSource {
        id: captura
        anchors.fill: parent
        sourceItem: fondo.fuente
        visible: false
        live: true
        // A quarter of the size: the blur's taps then lie about a pixel apart, and fine detail
        // such as text leaves no stripes.
        textureSize: Qt.size(Math.ceil(width / 4), Math.ceil(height / 4))
    }

    Desenfoque {
        id: borroso
        anchors.fill: parent
        source: captura
        radio: Math.min(64, fondo.sigma * 2.5)
    }

    ShaderEffectSource {
        id: capaBorrosa
        anchors.fill: parent
        sourceItem: borroso
        hideSource: true
        visible: false
    }

    Recorte {
        anchors.fill: parent
        source: capaBorrosa
        radioArriba: fondo.radioArriba
        radioAbajo: fondo.radioAbajo
    }
}
