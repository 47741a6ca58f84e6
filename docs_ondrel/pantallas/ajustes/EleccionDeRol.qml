import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material.impl as Impl
import DocsOndrel.Ajustes
import TreboNas.Piezas
import TreboNas.Tema

// The three roles, in the order they are always offered, with the current one checked. Rows can
// be chosen only when `puedeCambiar`; choosing the current role does nothing.
GrupoDeFilas {
    id: eleccion

    property string rol
    property bool puedeCambiar: true

    signal elegido(string rol)

    sangria: 14

    Repeater {
        model: ReglasDePersonas.roles()

        T.AbstractButton {
            id: fila

            required property string modelData
            readonly property bool actual: modelData === ReglasDePersonas.rolNormal(eleccion.rol)
            readonly property bool elegible: eleccion.puedeCambiar && !actual

            width: eleccion.width - 2
            implicitHeight: textos.implicitHeight + topPadding + bottomPadding
            leftPadding: 14
            rightPadding: 14
            topPadding: 10
            bottomPadding: 10
            hoverEnabled: elegible
            focusPolicy: elegible ? Qt.StrongFocus : Qt.NoFocus
            text: ReglasDePersonas.etiquetaDeRol(modelData)
            Accessible.role: Accessible.RadioButton
            Accessible.checkable: true
            Accessible.checked: actual
            Accessible.description: ReglasDePersonas.descripcionDeRol(modelData)
            onClicked: if (elegible) eleccion.elegido(modelData)

            background: Impl.Ripple {
                visible: fila.elegible
                clip: true
                pressed: fila.pressed
                anchor: fila
                active: fila.down || fila.visualFocus || fila.hovered
                color: Qt.rgba(Tema.grises.tinta.r, Tema.grises.tinta.g, Tema.grises.tinta.b, 0.08)
            }

            contentItem: Item {
                implicitHeight: textos.implicitHeight

                Column {
                    id: textos
                    width: parent.width - 32
                    spacing: 2

                    Text {
                        width: parent.width
                        text: fila.text
                        color: Tema.grises.tinta
                        font.pixelSize: 15
                    }
                    Text {
                        width: parent.width
                        text: ReglasDePersonas.descripcionDeRol(fila.modelData)
                        color: Tema.grises.tintaSuave
                        font.pixelSize: 13
                        lineHeight: 1.3
                        wrapMode: Text.Wrap
                    }
                }
                Item {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22

                    Icono {
                        anchors.centerIn: parent
                        visible: fila.actual
                        nombre: "check"
                        lado: 20
                        color: eleccion.puedeCambiar ? Tema.grises.acento : Tema.grises.tintaSuave
                    }
                }
            }
        }
    }
}
