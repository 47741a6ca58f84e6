import QtQuick
import TreboNas.Piezas
import TreboNas.Efectos
import TreboNas.Tema

// A frosted-glass panel: a translucent rounded surface with a thin edge and two soft shadows,
// through which `detras` (the item that lies behind it, optional) shows blurred.
Item {
    id: vidrio

    property real radio: 20
    property Item detras: null
    default property alias contenido: caja.data

    implicitWidth: caja.children.length > 0 ? caja.children[0].implicitWidth : 0
    implicitHeight: caja.children.length > 0 ? caja.children[0].implicitHeight : 0

    Resplandor {
        y: Tema.vidrio.caidaLejos
        width: vidrio.width
        height: vidrio.height
        difusion: Tema.vidrio.desenfoqueLejos / 2
        radio: vidrio.radio
        color: Tema.vidrio.sombraLejos
    }
    Resplandor {
        y: Tema.vidrio.caidaCerca
        width: vidrio.width
        height: vidrio.height
        difusion: Tema.vidrio.desenfoqueCerca / 2
        radio: vidrio.radio
        color: Tema.vidrio.sombraCerca
    }

    FondoBorroso {
        anchors.fill: parent
        radio: vidrio.radio
        fuente: Tema.vidrio.desenfocaDetras ? vidrio.detras : null
        sigma: Tema.vidrio.sigmaDetras
    }

    Rectangle {
        anchors.fill: parent
        radius: vidrio.radio
        color: Tema.vidrio.relleno
        border.width: 1
        border.color: Tema.vidrio.borde
    }

    Item {
        id: caja
        anchors.fill: parent
    }
}
