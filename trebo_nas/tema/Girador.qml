import QtQuick
import TreboNas.Tema
import QtQuick.Shapes

// The circular wait indicator: an arc that grows and shrinks while it turns.
Item {
    id: girador

    property real lado: 36
    property real grosor: 3.5
    property color color: Tema.grises.acento
    readonly property bool corriendo: visible

    implicitWidth: lado
    implicitHeight: lado

    QtObject {
        id: arco
        property real inicio: 0
        property real barrido: 30
    }

    Shape {
        id: forma
        anchors.fill: parent
        // Multisampling smooths the stroke's edges.
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: girador.color
            strokeWidth: girador.grosor
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: girador.width / 2
                centerY: girador.height / 2
                radiusX: Math.max(0, (girador.width - girador.grosor) / 2)
                radiusY: Math.max(0, (girador.height - girador.grosor) / 2)
                startAngle: arco.inicio - 90
                sweepAngle: arco.barrido
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1568
            loops: Animation.Infinite
            running: girador.corriendo
        }
    }

    // The head runs ahead while the arc grows; the tail catches up while it shrinks. Three rounds
    // turn the start by 720 degrees, so the loop closes without a jump.
    SequentialAnimation {
        running: girador.corriendo
        loops: Animation.Infinite

        NumberAnimation { target: arco; property: "barrido"; from: 30; to: 270; duration: 666; easing.type: Easing.InOutCubic }
        ParallelAnimation {
            NumberAnimation { target: arco; property: "barrido"; from: 270; to: 30; duration: 666; easing.type: Easing.InOutCubic }
            NumberAnimation { target: arco; property: "inicio"; from: 0; to: 240; duration: 666; easing.type: Easing.InOutCubic }
        }
        NumberAnimation { target: arco; property: "barrido"; from: 30; to: 270; duration: 666; easing.type: Easing.InOutCubic }
        ParallelAnimation {
            NumberAnimation { target: arco; property: "barrido"; from: 270; to: 30; duration: 666; easing.type: Easing.InOutCubic }
            NumberAnimation { target: arco; property: "inicio"; from: 240; to: 480; duration: 666; easing.type: Easing.InOutCubic }
        }
        NumberAnimation { target: arco; property: "barrido"; from: 30; to: 270; duration: 666; easing.type: Easing.InOutCubic }
        ParallelAnimation {
            NumberAnimation { target: arco; property: "barrido"; from: 270; to: 30; duration: 666; easing.type: Easing.InOutCubic }
            NumberAnimation { target: arco; property: "inicio"; from: 480; to: 720; duration: 666; easing.type: Easing.InOutCubic }
        }
    }
}
