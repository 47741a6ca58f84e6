import QtQuick
import DocsOndrel.Piezas
import QtQuick.Controls
import TreboNas.Tema

// The header of a documents screen. Narrow: a bar with the back button and the actions, and the
// title below it in large type. Wide: one bar with the back button, the breadcrumb (the `migas`,
// or the title alone) scrolled to its end, and the actions. A breadcrumb step is an object with
// `texto` and, when it can be tapped, `alTocar`. A title that is not the breadcrumb's last step (a
// folder's selection count) stands on its own before the actions.
Item {
    id: cabecera

    property string titulo
    property var migas: []
    default property alias acciones: filaAcciones.data
    property bool puedeVolver: false
    property bool telefono: Window.window ? Window.window.width < 700 : false
    readonly property var pasos: migas && migas.length > 0 ? migas : [{ texto: titulo }]
    readonly property bool tituloAparte: !telefono && pasos[pasos.length - 1].texto !== titulo

    signal volver()

    implicitHeight: columna.implicitHeight

    Column {
        id: columna
        width: parent.width

        Item {
            id: barra
            width: parent.width
            height: cabecera.telefono ? 44 : 56

            ToolButton {
                id: atras
                x: cabecera.telefono ? 4 : 8
                anchors.verticalCenter: parent.verticalCenter
                visible: cabecera.puedeVolver
                icon.name: "atras"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Back")
                Accessible.name: qsTr("Back")
                onClicked: cabecera.volver()
            }

            Flickable {
                id: miga
                visible: !cabecera.telefono
                x: atras.visible ? atras.x + atras.width + 8 : 16
                width: (cabecera.tituloAparte ? tituloAparte.x : filaAcciones.x) - 8 - x
                height: parent.height
                contentWidth: pasosFila.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                function alFinal() {
                    contentX = Math.max(0, contentWidth - width);
                }
                onContentWidthChanged: alFinal()
                onWidthChanged: alFinal()

                Row {
                    id: pasosFila
                    height: parent.height

                    Repeater {
                        model: cabecera.pasos

                        Row {
                            id: paso
                            required property var modelData
                            required property int index
                            readonly property bool ultimo: index === cabecera.pasos.length - 1
                            readonly property bool tocable: typeof modelData.alTocar === "function"
                            height: pasosFila.height

                            Icono {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: paso.index > 0
                                nombre: "chevron"
                                lado: 14
                                color: Tema.grises.tintaSuave
                            }
                            Button {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: paso.tocable
                                flat: true
                                implicitHeight: 36
                                leftPadding: 8
                                rightPadding: 8
                                contentItem: Text {
                                    text: paso.modelData.texto
                                    textFormat: Text.PlainText
                                    color: paso.ultimo ? Tema.grises.tinta : Tema.grises.tintaMedia
                                    font.pixelSize: 15
                                    font.weight: paso.ultimo ? Font.DemiBold : Font.Normal
                                    verticalAlignment: Text.AlignVCenter
                                }
                                onClicked: paso.modelData.alTocar()
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !paso.tocable
                                leftPadding: 8
                                rightPadding: 8
                                text: paso.modelData.texto
                                textFormat: Text.PlainText
                                color: paso.ultimo ? Tema.grises.tinta : Tema.grises.tintaMedia
                                font.pixelSize: 15
                                font.weight: paso.ultimo ? Font.DemiBold : Font.Normal
                            }
                        }
                    }
                }
            }

            Text {
                id: tituloAparte
                objectName: "tituloAparte"
                visible: cabecera.tituloAparte
                anchors.right: filaAcciones.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: cabecera.titulo
                textFormat: Text.PlainText
                color: Tema.grises.tinta
                font.pixelSize: 15
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
            }

            Row {
                id: filaAcciones
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
            }

            Rectangle {
                visible: !cabecera.telefono
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Tema.grises.linea
            }
        }

        Text {
            id: tituloGrande
            visible: cabecera.telefono
            x: 16
            width: cabecera.width - 32
            text: cabecera.titulo
            textFormat: Text.PlainText
            color: Tema.grises.tinta
            font.pixelSize: 32
            font.weight: Font.Bold
            lineHeight: 40
            lineHeightMode: Text.FixedHeight
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            Accessible.role: Accessible.Heading
        }
        Item {
            visible: cabecera.telefono
            width: 1
            height: 8
        }
    }
}
