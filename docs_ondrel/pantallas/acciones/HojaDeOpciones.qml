import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Acciones

// An entry's options as a sheet from the bottom edge, headed by `titulo` on one line; the pick is
// answered once the sheet has closed.
Popup {
    id: hoja

    property var opciones: []
    property string titulo
    property RespuestaDeCuadro respuesta: null
    property int elegida: -1
    readonly property Item ventana: parent

    function abrir() { open(); }

    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: ventana ? Math.min(ventana.width, 560) : 390
    height: Math.min(columna.implicitHeight, ventana ? ventana.height - 48 : 600)
    x: ventana ? (ventana.width - width) / 2 : 0
    y: ventana ? ventana.height - height : 0

    onClosed: {
        if (respuesta)
            respuesta.responder(elegida);
        hoja.destroy();
    }

    Overlay.modal: Rectangle { color: Tema.app.barrera }

    background: Item {
        clip: true
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -radius
            radius: 24
            color: Tema.grises.elevado
            border.width: 1
            border.color: Tema.grises.contorno
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "y"
            from: hoja.ventana ? hoja.ventana.height : 0
            to: hoja.y
            duration: Movimiento.reducido ? 0 : 220
            easing.type: Easing.OutCubic
        }
    }

    contentItem: Flickable {
        contentHeight: columna.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: columna
            width: parent.width
            topPadding: 10
            bottomPadding: 16

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 38
                height: 5
                radius: 3
                color: Tema.grises.linea
            }
            Text {
                x: 20
                width: parent.width - 40
                topPadding: 14
                bottomPadding: 8
                text: hoja.titulo
                color: Tema.grises.tinta
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
            }
            Repeater {
                model: hoja.opciones

                delegate: FilaDeOpcion {
                    required property var modelData
                    required property int index
                    width: columna.width
                    height: 52
                    leftPadding: 20
                    rightPadding: 20
                    ladoDeIcono: 22
                    opcion: modelData
                    onClicked: {
                        hoja.elegida = index;
                        hoja.close();
                    }
                }
            }
        }
    }
}
