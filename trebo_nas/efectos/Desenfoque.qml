import QtQuick

// `source` (a texture provider) blurred over `radio` pixels each way: a Gaussian blur in two
// passes, across and then down.
Item {
    id: desenfoque

    property var source
    property real radio: 0

    ShaderEffect {
        id: horizontal
        anchors.fill: parent

        readonly property var source: desenfoque.source
        readonly property size paso: Qt.size(desenfoque.radio / 12 / Math.max(1, width), 0)

        fragmentShader: "qrc:/qt/qml/TreboNas/Efectos/sombreadores/desenfoque.frag.qsb"
    }
    ShaderEffectSource {
        id: pasada
        anchors.fill: parent
        sourceItem: horizontal
        hideSource: true
        visible: false
    }
    ShaderEffect {
        anchors.fill: parent

        readonly property var source: pasada
        readonly property size paso: Qt.size(0, desenfoque.radio / 12 / Math.max(1, height))

        fragmentShader: "qrc:/qt/qml/TreboNas/Efectos/sombreadores/desenfoque.frag.qsb"
    }
}
