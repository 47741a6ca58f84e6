import QtQuick
import QtQuick.Controls
import DocsOndrel.Pantallas
import TreboNas.Tema

// The bar that closes the folder screen in selection mode: Share (files only), Move and Delete
// (only where the folder may be changed) and Copy, sharing the width; all off with nothing
// selected.
Rectangle {
    id: barra

    required property EstadoCarpeta estado

    signal compartir()
    signal mover()
    signal copiar()
    signal eliminar()

    implicitHeight: 64
    color: Tema.grises.tarjeta

    Rectangle {
        width: parent.width
        height: 1
        color: Tema.grises.linea
    }

    component BotonDeBarra: AbstractButton {
        id: boton
        property string icono
        property color tinta: Tema.grises.tinta
        height: parent ? parent.height : 0
        width: parent ? parent.width / parent.visibles : 0
        Accessible.name: text
        opacity: enabled ? 1 : 0.4

        background: Rectangle {
            color: boton.visualFocus || boton.hovered ? Tema.grises.realce : "transparent"
        }
        contentItem: Column {
            topPadding: 10
            spacing: 2

            Icono {
                anchors.horizontalCenter: parent.horizontalCenter
                nombre: boton.icono
                lado: 22
                color: boton.tinta
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: boton.width - 8
                horizontalAlignment: Text.AlignHCenter
                text: boton.text
                color: boton.tinta
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
    }

    Row {
        id: fila
        readonly property int visibles: barra.estado.escribible ? 4 : 2
        y: 1
        width: parent.width
        height: parent.height - 1

        BotonDeBarra {
            objectName: "compartir"
            text: qsTr("Share")
            icono: "share-network"
            enabled: barra.estado.puedeCompartir
            onClicked: barra.compartir()
        }
        BotonDeBarra {
            objectName: "mover"
            visible: barra.estado.escribible
            text: qsTr("Move")
            icono: "arrows-out-cardinal"
            enabled: barra.estado.cuantasElegidas > 0
            onClicked: barra.mover()
        }
        BotonDeBarra {
            objectName: "copiar"
            text: qsTr("Copy")
            icono: "copy"
            enabled: barra.estado.cuantasElegidas > 0
            onClicked: barra.copiar()
        }
        BotonDeBarra {
            objectName: "eliminar"
            visible: barra.estado.escribible
            text: qsTr("Delete")
            icono: "trash"
            tinta: Tema.app.error
            enabled: barra.estado.cuantasElegidas > 0
            onClicked: barra.eliminar()
        }
    }
}
