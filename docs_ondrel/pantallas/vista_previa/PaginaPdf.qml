import QtQuick
import QtQuick.Controls
import QtQuick.Window
import TreboNas.Efectos
import TreboNas.Tema
import DocsOndrel.Piezas
import DocsOndrel.Acciones
import DocsOndrel.VistaPrevia

// The first page of a PDF as the server draws it, 1600 pixels on its long side in the screen's
// own pixels, with a soft shadow, zoomable to 5×; the page without preview when the picture fails
// to load. Under it "First page." with "View all", which opens the whole file in another app.
Item {
    id: pagina

    property var entrada
    property AlcanceDocs alcance: null
    property Acciones acciones: null
    readonly property alias imagen: hoja

    DireccionDeArchivo {
        id: direccion
        alcance: pagina.alcance
        ruta: pagina.entrada ? pagina.entrada.ruta : ""
        lado: Math.ceil(1600 * Screen.devicePixelRatio)
    }

    VistaAmpliable {
        id: vista
        anchors.top: parent.top
        anchors.bottom: barra.top
        width: parent.width
        visible: hoja.status === Image.Ready
        maximo: 5
        // The picture in logical pixels, fitted inside the padding, never enlarged.
        readonly property real propio: hoja.implicitWidth / Screen.devicePixelRatio
        readonly property real ajuste: hoja.implicitWidth > 0
            ? Math.min(1, (width - 32) / propio, (height - 32) * Screen.devicePixelRatio / hoja.implicitHeight) : 1
        ancho: propio * ajuste + 32
        alto: hoja.implicitHeight / Screen.devicePixelRatio * ajuste + 32

        Resplandor {
            x: hoja.x
            y: hoja.y
            width: hoja.width
            height: hoja.height
            difusion: 18 * vista.zoom
            color: Qt.rgba(0, 0, 0, 0.12)
        }
        Image {
            id: hoja
            x: 16 * vista.zoom
            y: 16 * vista.zoom
            width: parent.width - 32 * vista.zoom
            height: parent.height - 32 * vista.zoom
            source: direccion.direccion
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
    }
    BusyIndicator {
        anchors.centerIn: vista
        visible: hoja.status !== Image.Ready && hoja.status !== Image.Error
        running: visible
    }
    SinVista {
        anchors.fill: vista
        visible: hoja.status === Image.Error
        entrada: pagina.entrada
        acciones: pagina.acciones
    }

    Row {
        id: barra
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("First page.")
            color: Tema.grises.tintaMedia
            font.pixelSize: 14
        }
        Button {
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: qsTr("View all")
            onClicked: if (pagina.acciones) pagina.acciones.abrirConOtraApp(pagina.entrada)
        }
    }
}
