import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Acciones

// The message that follows a download: the file's name, how far it has got and Cancel. The
// download closes it when it ends.
Popup {
    id: aviso

    property AvisoDeAvance avance: null
    readonly property Item ventana: parent

    function abrir() { open(); }
    function quitar() { close(); }

    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: colocacion.ancho
    x: colocacion.x
    y: colocacion.y

    onClosed: aviso.destroy()

    ColocacionDeAviso {
        id: colocacion
        anchoVentana: aviso.ventana ? aviso.ventana.width : 0
        altoVentana: aviso.ventana ? aviso.ventana.height : 0
        alto: aviso.height
    }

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
