import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Acciones

// The message that follows a download: the file's name, how far it has got and Cancel. The
// download closes it when it ends.
Popup {
    id: aviso

    property AvisoDeAvance avance: null
    property bool telefono: false
    readonly property Item ventana: parent
    readonly property real sobreElDock: 67 + 8

    function abrir() { open(); }
    function quitar() { close(); }

    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: ventana ? (telefono ? ventana.width - 32 : Math.min(420, ventana.width - 32)) : 420
    x: ventana ? (ventana.width - width) / 2 : 0
    y: ventana ? ventana.height - height - (telefono ? sobreElDock : 24) : 0

    onClosed: aviso.destroy()

    background: Rectangle {
        radius: 12
        color: Tema.oscuro ? Tema.grises.elevado : Tema.grises.tinta
        border.width: Tema.oscuro ? 1 : 0
        border.color: Tema.grises.contorno
    }

    contentItem: Item {
        implicitHeight: 64

        Column {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: cancelar.x - 16 - 8
            spacing: 8

            Text {
                width: parent.width
                text: aviso.avance ? qsTr("Downloading “%1” — %2%").arg(aviso.avance.nombre).arg(aviso.avance.porciento) : ""
                color: Tema.oscuro ? Tema.grises.tinta : Tema.grises.fondoPagina
                font.pixelSize: 14
                elide: Text.ElideMiddle
                Accessible.role: Accessible.StatusBar
                Accessible.name: text
            }
            ProgressBar {
                width: parent.width
                value: aviso.avance ? aviso.avance.avance : 0
            }
        }
        Button {
            id: cancelar
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: qsTr("Cancel")
            onClicked: if (aviso.avance) aviso.avance.cancelar()
        }
    }
}
