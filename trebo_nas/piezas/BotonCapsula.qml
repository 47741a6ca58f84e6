import QtQuick
import TreboNas.Piezas
import QtQuick.Templates as T
import TreboNas.Tema

// The big stadium-shaped button of the sign-in door: filled (`lleno`) or outlined, with an
// optional icon and one line of text, or a replacement (the wait indicator) in their place.
// It sinks when pressed; disabled (enabled: false) it does nothing.
Apretable {
    id: capsula

    property bool lleno: true
    property string icono: ""
    property string texto
    // Shown instead of the icon and the text (the wait indicator), when given.
    property Component reemplazo: null
    readonly property color tinta: lleno ? ColoresEntrada.fondoEntrada : ColoresEntrada.letra

    signal pulsado()

    habilitado: enabled
    implicitWidth: boton.implicitWidth
    implicitHeight: 48

    T.AbstractButton {
        id: boton

        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: 48
        leftPadding: 24
        rightPadding: 24
        focusPolicy: Qt.StrongFocus
        text: capsula.texto
        Accessible.name: capsula.texto
        onClicked: capsula.pulsado()

        background: Rectangle {
            radius: height / 2
            color: capsula.lleno ? ColoresEntrada.letra
                                 : Qt.rgba(ColoresEntrada.letra.r, ColoresEntrada.letra.g, ColoresEntrada.letra.b,
                                           ColoresEntrada.oscuro ? 0.08 : 0.04)
            border.width: capsula.lleno ? 0 : 1
            border.color: ColoresEntrada.bordePanel

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: capsula.tinta
                opacity: boton.down ? 0.12 : boton.hovered || boton.visualFocus ? 0.06 : 0
            }
        }

        contentItem: Item {
            implicitWidth: (icono.visible ? icono.width + 9 : 0) + etiqueta.implicitWidth
            implicitHeight: 48

            Row {
                anchors.centerIn: parent
                spacing: 9
                visible: capsula.reemplazo === null

                Icono {
                    id: icono
                    anchors.verticalCenter: parent.verticalCenter
                    visible: capsula.icono !== ""
                    nombre: capsula.icono
                    lado: 18
                    color: capsula.tinta
                }
                Text {
                    id: etiqueta
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, boton.availableWidth - (icono.visible ? icono.width + 9 : 0))
                    text: capsula.texto
                    color: capsula.tinta
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    font.letterSpacing: -0.1
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Loader {
                anchors.centerIn: parent
                sourceComponent: capsula.reemplazo
            }
        }
    }
}
