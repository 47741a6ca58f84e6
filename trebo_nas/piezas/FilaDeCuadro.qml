import QtQuick
import TreboNas.Piezas
import QtQuick.Templates as T
import QtQuick.Controls.Material.impl as Impl
import TreboNas.Tema

// One row of a card of rows: a leading piece (or an icon), the title with an optional subtitle,
// an optional trailing piece, and, when it can be tapped (`tocable`), an ink ripple.
T.AbstractButton {
    id: fila

    property string icono
    property Component delante: null
    property string titulo
    property string subtitulo
    property Component detras: null
    property bool tocable: false
    // A subtitle that is a sentence rather than a detail may take more than one line.
    property int lineasDeSubtitulo: 1

    signal tocada()

    implicitWidth: contenido.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(48, contenido.implicitHeight + topPadding + bottomPadding)
    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8
    hoverEnabled: tocable
    focusPolicy: tocable ? Qt.StrongFocus : Qt.NoFocus
    text: titulo
    Accessible.role: tocable ? Accessible.Button : Accessible.StaticText
    Accessible.description: subtitulo
    onClicked: if (tocable) fila.tocada()

    background: Item {
        Impl.Ripple {
            visible: fila.tocable
            width: parent.width
            height: parent.height
            clip: visible
            pressed: fila.pressed
            anchor: fila
            active: fila.down || fila.visualFocus || fila.hovered
            color: Qt.rgba(Tema.grises.tinta.r, Tema.grises.tinta.g, Tema.grises.tinta.b, 0.08)
        }
    }

    contentItem: Item {
        implicitWidth: contenido.implicitWidth
        implicitHeight: contenido.implicitHeight

        Row {
            id: contenido
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 0

            Loader {
                id: cabeza
                anchors.verticalCenter: parent.verticalCenter
                active: fila.delante !== null || fila.icono !== ""
                visible: active
                sourceComponent: fila.delante !== null ? fila.delante : iconoDeFila
            }
            Item {
                width: cabeza.visible ? 12 : 0
                height: 1
            }
            Column {
                id: textos
                anchors.verticalCenter: parent.verticalCenter
                width: contenido.width - (cabeza.visible ? cabeza.width + 12 : 0)
                       - (cola.visible ? cola.width + 10 : 0)

                Text {
                    width: parent.width
                    text: fila.titulo
                    textFormat: Text.PlainText
                    color: fila.enabled ? Tema.grises.tinta : Tema.grises.tintaSuave
                    font.pixelSize: 15
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    width: parent.width
                    visible: fila.subtitulo !== ""
                    text: fila.subtitulo
                    textFormat: Text.PlainText
                    color: Tema.grises.tintaSuave
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    wrapMode: fila.lineasDeSubtitulo > 1 ? Text.Wrap : Text.NoWrap
                    maximumLineCount: fila.lineasDeSubtitulo
                }
            }
            Item {
                width: cola.visible ? 10 : 0
                height: 1
            }
            Loader {
                id: cola
                anchors.verticalCenter: parent.verticalCenter
                active: fila.detras !== null
                visible: active
                sourceComponent: fila.detras
            }
        }
    }

    Component {
        id: iconoDeFila
        Icono {
            nombre: fila.icono
            lado: 20
            color: Tema.grises.tintaMedia
        }
    }
}
