import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import TreboNas.Tema
import DocsOndrel.Piezas
import DocsOndrel.Acciones
import DocsOndrel.VistaPrevia

// The first page of a PDF with a soft shadow, zoomable to 5×, and under it "First page." with
// "View all", which opens the whole file in another app.
Item {
    id: pagina

    property var entrada
    property AlcanceDocs alcance: null
    property Acciones acciones: null

    VistaAmpliable {
        id: vista
        anchors.top: parent.top
        anchors.bottom: barra.top
        width: parent.width
        visible: hoja.estado === HojaPdf.Listo
        maximo: 5
        readonly property real libre: Math.max(1, Math.min(width - 32, (height - 32) * hoja.proporcion))
        ancho: libre + 32
        alto: libre / hoja.proporcion + 32

        RectangularGlow {
            x: hoja.x
            y: hoja.y
            width: hoja.width
            height: hoja.height
            glowRadius: 18 * vista.zoom
            spread: 0
            cornerRadius: glowRadius
            color: Qt.rgba(0, 0, 0, 0.12)
        }
        HojaPdf {
            id: hoja
            x: 16 * vista.zoom
            y: 16 * vista.zoom
            width: parent.width - 32 * vista.zoom
            height: parent.height - 32 * vista.zoom
            alcance: pagina.alcance
            entrada: pagina.entrada
        }
    }
    BusyIndicator {
        anchors.centerIn: vista
        visible: hoja.estado === HojaPdf.Cargando
        running: visible
    }
    SinVista {
        anchors.fill: vista
        visible: hoja.estado === HojaPdf.Fallo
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
