import QtQuick

// `source` (a texture provider: a layer, an image, a ShaderEffectSource) cut to a rounded
// rectangle: top corners of `radioArriba`, bottom ones of `radioAbajo`. As an item's
// `layer.effect` it cuts the item itself. `parte` draws only that part of the source (in fractions
// of it), as an image cropped to fill does, with no layer of its own.
ShaderEffect {
    property var source
    property real radio: 0
    property real radioArriba: radio
    property real radioAbajo: radio
    property rect parte: Qt.rect(0, 0, 1, 1)
    readonly property size tamano: Qt.size(width, height)

    fragmentShader: "qrc:/qt/qml/TreboNas/Efectos/sombreadores/recorte.frag.qsb"
}
