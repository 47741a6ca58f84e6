import QtQuick
import QtQuick.Controls
import Capturas
import TreboNas.Tema
import DocsOndrel.Piezas

// The theme's menus, tooltips and dialogs over a folder: an entry's menu open at the pointer, a
// tooltip, and a plain dialog of the style on the wide window (a bottom drawer on the narrow one).
EscenaFilas {
    id: escena

    readonly property bool ancho: width >= 700

    Menu {
        id: menu
        MenuItem { text: Muestras.texto("renombrar"); icon.name: "pencil-simple" }
        MenuItem { text: Muestras.texto("guardar"); icon.name: "download-simple" }
        MenuSeparator {}
        MenuItem { text: Muestras.texto("nombre"); icon.name: "trash"; enabled: false }
    }

    ToolButton {
        id: consejo
        x: 8
        y: escena.height - 56
        icon.name: "recientes"
        ToolTip.delay: 0
        ToolTip.text: Muestras.texto("hola")
    }

    Dialog {
        id: dialogo
        anchors.centerIn: parent
        width: 380
        modal: true
        title: Muestras.texto("renombrar")
        standardButtons: Dialog.Ok | Dialog.Cancel

        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: Muestras.texto("renombrarExplica")
        }
    }

    Drawer {
        id: cajon
        edge: Qt.BottomEdge
        width: escena.width
        height: 220

        Column {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 4
            ItemDelegate { width: parent.width; text: Muestras.texto("renombrar"); icon.name: "pencil-simple" }
            ItemDelegate { width: parent.width; text: Muestras.texto("guardar"); icon.name: "download-simple"; highlighted: true }
        }
    }

    Component.onCompleted: Qt.callLater(() => {
        if (escena.ancho)
            dialogo.open();
        else
            cajon.open();
        menu.popup(escena.width * 0.55, 140);
        consejo.ToolTip.visible = true;
    })
}
