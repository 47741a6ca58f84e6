import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material.impl as Impl
import TreboNas.Tema

// A row whose action can't be taken back (sign out, delete, remove), in the theme's error colour.
T.AbstractButton {
    id: fila

    property string icono

    signal tocada()

    implicitWidth: contenido.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(48, contenido.implicitHeight + topPadding + bottomPadding)
    leftPadding: 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    onClicked: fila.tocada()

    background: Impl.Ripple {
        clip: true
        pressed: fila.pressed
        anchor: fila
        active: fila.down || fila.visualFocus || fila.hovered
        color: Qt.rgba(Tema.app.error.r, Tema.app.error.g, Tema.app.error.b, 0.10)
    }

    contentItem: Row {
        id: contenido
        spacing: 12

        Icono {
            anchors.verticalCenter: parent.verticalCenter
            nombre: fila.icono
            lado: 20
            color: Tema.app.error
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: contenido.width - 32
            text: fila.text
            color: Tema.app.error
            font.pixelSize: 15
            elide: Text.ElideRight
        }
    }
}
