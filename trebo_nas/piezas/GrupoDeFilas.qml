import QtQuick
import TreboNas.Piezas
import TreboNas.Efectos
import TreboNas.Tema

// A rounded card of rows (settings, dialogs): rows stacked one under the other and cut to the
// card's corners, with a thin divider between consecutive rows, indented by `sangria`.
Rectangle {
    id: grupo

    default property alias filas: columna.data
    property real sangria: 0

    implicitWidth: columna.implicitWidth + 2
    implicitHeight: columna.implicitHeight + 2
    radius: 10
    color: Tema.grises.tarjeta
    border.width: 1
    border.color: Tema.grises.linea

    Item {
        id: interior
        anchors.fill: parent
        anchors.margins: 1
        // Cutting to the corners needs the GPU; the software renderer shows the rows uncut.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: Recorte {
            radio: grupo.radius - 1
        }

        Column {
            id: columna
            width: parent.width
            spacing: 1

            onPositioningComplete: {
                const separaciones = [];
                let anterior = null;
                for (let i = 0; i < children.length; ++i) {
                    const fila = children[i];
                    if (!fila.visible || fila.height === 0)
                        continue;
                    if (anterior)
                        separaciones.push(fila.y - 1);
                    anterior = fila;
                }
                divisores.model = separaciones;
            }
        }

        Repeater {
            id: divisores
            Rectangle {
                required property real modelData
                x: grupo.sangria
                y: modelData
                width: interior.width - grupo.sangria
                height: 1
                color: Tema.grises.linea
            }
        }
    }
}
