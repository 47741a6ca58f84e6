import QtQuick
import DocsOndrel.Piezas
import TreboNas.Efectos
import TreboNas.Tema

// The showcase of the sign-in cover: five file cards scattered around the framed logo, in a square
// that fits the space it is given.
Item {
    id: vitrina

    property real ancho: 300
    property real alto: 300
    property bool compacta: false
    readonly property real lado: DisenoDeVitrina.lado(ancho, alto, compacta)

    implicitWidth: lado
    implicitHeight: lado
    width: lado
    height: lado
    Accessible.ignored: true

    Repeater {
        model: DisenoDeVitrina.modelo(vitrina.lado)

        Item {
            id: tarjeta
            required property var modelData
            x: modelData.x
            y: modelData.y
            width: modelData.lado
            height: modelData.lado
            rotation: modelData.giro

            Resplandor {
                y: 0.08 * tarjeta.width
                width: tarjeta.width
                height: tarjeta.height
                difusion: 0.3 * tarjeta.width / 2
                radio: fondo.radius
                color: Qt.rgba(0, 0, 0, 0.08)
            }
            Rectangle {
                id: fondo
                anchors.fill: parent
                radius: 0.26 * tarjeta.width
                color: Tema.grises.fondoPagina
                antialiasing: true

                IconoDeTipo {
                    anchors.fill: parent
                    lado: tarjeta.width
                    entrada: tarjeta.modelData.entrada
                    sinMiniatura: true
                }
            }
        }
    }

    LogoDocs {
        anchors.centerIn: parent
        lado: 0.46 * vitrina.lado
        enMarco: true
    }
}
