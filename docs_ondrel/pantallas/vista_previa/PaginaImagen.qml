import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import DocsOndrel.Acciones
import DocsOndrel.VistaPrevia

// A picture, centred and fitted, zoomable to 6×; the page without preview when it fails to load,
// and the failure with "Try Again" when its address could not be had.
Item {
    id: pagina

    property var entrada
    property AlcanceDocs alcance: null
    property Acciones acciones: null
    property FuenteDeMiniaturas miniaturas: null

    DireccionDeArchivo {
        id: direccion
        alcance: pagina.alcance
        ruta: pagina.entrada ? pagina.entrada.ruta : ""
    }

    VistaAmpliable {
        id: vista
        anchors.fill: parent
        visible: imagen.status === Image.Ready
        maximo: 6
        readonly property real ajuste: imagen.implicitWidth > 0
            ? Math.min(1, width / imagen.implicitWidth, height / imagen.implicitHeight) : 1
        ancho: imagen.implicitWidth * ajuste
        alto: imagen.implicitHeight * ajuste

        Image {
            id: imagen
            anchors.fill: parent
            source: direccion.direccion
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            autoTransform: true
        }
    }
    BusyIndicator {
        anchors.centerIn: parent
        visible: imagen.status !== Image.Ready && imagen.status !== Image.Error && !direccion.fallida
        running: visible
    }
    EsperaOError {
        anchors.fill: parent
        visible: direccion.fallida
        error: true
        onReintentar: direccion.reintentar()
    }
    SinVista {
        anchors.fill: parent
        visible: imagen.status === Image.Error
        entrada: pagina.entrada
        acciones: pagina.acciones
        miniaturas: pagina.miniaturas
    }
}
