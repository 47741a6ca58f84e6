import QtQuick
import QtQuick.Controls
import TreboNas.Tema

// One option of an entry's menu: its glyph, its label and, on the desktop, its key; a dangerous
// option is drawn in the error colour.
ItemDelegate {
    id: fila

    property var opcion
    property real ladoDeIcono: 18
    readonly property color tinta: opcion && opcion.peligro ? Tema.app.error : Tema.grises.tinta

    leftPadding: 12
    rightPadding: 12
    Accessible.name: opcion ? opcion.texto : ""

    contentItem: Item {
        implicitWidth: icono.width + 10 + etiqueta.implicitWidth + (atajo.text !== "" ? 24 + atajo.implicitWidth : 0)
        implicitHeight: Math.max(icono.height, etiqueta.implicitHeight)

        Icono {
            id: icono
            anchors.verticalCenter: parent.verticalCenter
            nombre: fila.opcion ? fila.opcion.icono : ""
            lado: fila.ladoDeIcono
            color: fila.opcion && fila.opcion.peligro ? Tema.app.error : Tema.grises.tintaMedia
        }
        Text {
            id: etiqueta
            anchors.verticalCenter: parent.verticalCenter
            x: icono.width + 10
            width: parent.width - x - (atajo.text !== "" ? atajo.width + 24 : 0)
            text: fila.opcion ? fila.opcion.texto : ""
            color: fila.tinta
            font.pixelSize: 14
            elide: Text.ElideRight
        }
        Text {
            id: atajo
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            text: fila.opcion ? fila.opcion.atajo : ""
            color: Tema.grises.tintaSuave
            font.pixelSize: 12
        }
    }
}
