import QtQuick
import QtQuick.Controls
import TreboNas.Tema

// The add button of a folder the person may change: a new folder, or files to upload into it.
ToolButton {
    id: boton

    signal carpetaNueva()
    signal subirArchivos()

    icon.name: "plus"
    ToolTip.visible: hovered
    ToolTip.text: qsTr("Add")
    Accessible.name: qsTr("Add")
    onClicked: menu.open()

    Menu {
        id: menu
        y: boton.height

        MenuItem {
            text: qsTr("New Folder")
            icon.name: "folder-plus"
            onTriggered: boton.carpetaNueva()
        }
        MenuItem {
            text: qsTr("Upload Files")
            icon.name: "upload-simple"
            onTriggered: boton.subirArchivos()
        }
    }
}
