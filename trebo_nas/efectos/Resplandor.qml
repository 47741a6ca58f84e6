import QtQuick

// The soft shadow of a rounded rectangle the size of this item, with corners of `radio`: `color`
// deep inside, fading over a few times `difusion` pixels around the edge.
Item {
    id: resplandor

    property real difusion: 0
    property real radio: 0
    property color color: "black"

    ShaderEffect {
        anchors.fill: parent
        anchors.margins: -3 * resplandor.difusion

        readonly property size tamano: Qt.size(width, height)
        readonly property real difusion: resplandor.difusion
        readonly property real radio: resplandor.radio
        readonly property vector4d tinta: Qt.vector4d(resplandor.color.r, resplandor.color.g,
                                                      resplandor.color.b, resplandor.color.a)

        fragmentShader: "qrc:/qt/qml/TreboNas/Efectos/sombreadores/resplandor.frag.qsb"
    }
}
