import QtQuick
import TreboNas.Tema

// One row of the side bar: an 18-pixel icon and one line of text; a selected row stands on the
// soft accent with its icon in the accent and its text semi-bold.
Item {
    id: fila

    property string icono
    property string texto
    property bool seleccionada: false

    signal tocada()

    implicitHeight: 34
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: texto
    Keys.onReturnPressed: tocada()
    Keys.onEnterPressed: tocada()
    Keys.onSpacePressed: tocada()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: fila.seleccionada ? Tema.grises.acentoSuave
             : encima.hovered ? Tema.grises.realce : "transparent"
        border.width: fila.activeFocus ? 2 : 0
        border.color: Tema.grises.acento
    }

    Row {
        x: 10
        width: fila.width - 20
        height: fila.height
        spacing: 10

        Icono {
            anchors.verticalCenter: parent.verticalCenter
            nombre: fila.icono
            lado: 18
            color: fila.seleccionada ? Tema.grises.acento : Tema.grises.tintaMedia
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 28
            text: fila.texto
            color: Tema.grises.tinta
            font.pixelSize: 14
            font.weight: fila.seleccionada ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    HoverHandler {
        id: encima
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: fila.tocada()
    }
}
