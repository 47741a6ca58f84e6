import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A row of segments of which exactly one is chosen; `elegido` reports the index tapped. It follows
// `actual` at all times and never holds a choice of its own.
Rectangle {
    id: control

    property var segmentos: []
    property int actual: 0

    signal elegido(int indice)

    implicitHeight: 36
    radius: 9
    color: Tema.grises.realce
    Accessible.role: Accessible.PageTabList

    Row {
        anchors.fill: parent
        anchors.margins: 2

        Repeater {
            model: control.segmentos

            T.AbstractButton {
                id: segmento
                required property string modelData
                required property int index
                readonly property bool elegido: index === control.actual

                width: (control.width - 4) / control.segmentos.length
                height: parent.height
                text: modelData
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                Accessible.role: Accessible.PageTab
                Accessible.checkable: true
                Accessible.checked: elegido
                onClicked: control.elegido(index)
                Keys.onLeftPressed: if (index > 0) control.elegido(index - 1)
                Keys.onRightPressed: if (index < control.segmentos.length - 1) control.elegido(index + 1)

                background: Rectangle {
                    radius: 7
                    color: segmento.elegido ? Tema.grises.tarjeta
                         : segmento.hovered ? Qt.rgba(Tema.grises.tinta.r, Tema.grises.tinta.g, Tema.grises.tinta.b, 0.04)
                         : "transparent"
                    border.width: segmento.visualFocus ? 2 : (segmento.elegido ? 1 : 0)
                    border.color: segmento.visualFocus ? Tema.grises.acento : Tema.grises.linea
                }
                contentItem: Text {
                    text: segmento.text
                    color: segmento.elegido ? Tema.grises.tinta : Tema.grises.tintaMedia
                    font.pixelSize: 14
                    font.weight: segmento.elegido ? Font.DemiBold : Font.Normal
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }
}
