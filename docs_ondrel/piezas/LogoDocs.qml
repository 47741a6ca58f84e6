import QtQuick
import DocsOndrel.Piezas
import TreboNas.Efectos
import TreboNas.Piezas

// The app's logo in a square of side `lado`; `enMarco` sets it on a white rounded tile with a soft
// shadow, as on the sign-in cover.
Item {
    id: logo

    property real lado: 36
    property bool enMarco: false

    implicitWidth: lado
    implicitHeight: lado
    Accessible.role: Accessible.Graphic
    Accessible.name: "Docs"

    Resplandor {
        visible: logo.enMarco
        y: 0.04 * logo.lado
        width: logo.lado
        height: logo.lado
        difusion: 0.12 * logo.lado / 2
        radio: marco.radius
        color: Qt.rgba(0, 0, 0, 0.10)
    }
    Rectangle {
        id: marco
        visible: logo.enMarco
        anchors.fill: parent
        radius: 0.225 * logo.lado
        color: "white"
    }
    TresHojas {
        anchors.fill: parent
    }
}
