import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Piezas
import DocsOndrel.Acciones

// The page of a file that cannot be previewed here: its kind (with its thumbnail when there is
// one), its name, and a way to open it in another app.
Item {
    id: pagina

    property var entrada
    property Acciones acciones: null
    property FuenteDeMiniaturas miniaturas: null

    Column {
        anchors.centerIn: parent
        width: Math.min(pagina.width - 48, 420)
        spacing: 0

        IconoDeTipo {
            anchors.horizontalCenter: parent.horizontalCenter
            entrada: pagina.entrada
            lado: 120
            miniaturas: pagina.miniaturas
        }
        Item { width: 1; height: 16 }
        Text {
            width: parent.width
            text: pagina.entrada ? pagina.entrada.nombre : ""
            color: Tema.grises.tinta
            font.pixelSize: 17
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Item { width: 1; height: 4 }
        Text {
            width: parent.width
            text: qsTr("Can't preview this here.")
            color: Tema.grises.tintaMedia
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 16 }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            highlighted: true
            icon.name: "arrow-square-out"
            text: qsTr("Open in another app")
            onClicked: if (pagina.acciones) pagina.acciones.abrirConOtraApp(pagina.entrada)
        }
    }
}
