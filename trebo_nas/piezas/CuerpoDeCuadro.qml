import QtQuick
import TreboNas.Piezas
import QtQuick.Controls
import TreboNas.Tema

// The body of a dialog: a title, an explanation, the content rows (scrolling when the dialog is
// too short for them) and, when given, the buttons.
Item {
    id: cuerpo

    property string titulo
    property string explicacion
    default property alias filas: columnaFilas.data
    property Component botones: null

    // Scrolls the rows, when they are taller than the dialog, until `pieza` (a row or something in
    // one) is in view: a message that appears under the last rows must not stay out of sight.
    function mostrar(pieza) {
        const arriba = pieza.mapToItem(columnaFilas, 0, 0).y;
        const abajo = arriba + pieza.height;
        const maximo = Math.max(0, desplazable.contentHeight - desplazable.height);
        if (abajo > desplazable.contentY + desplazable.height)
            desplazable.contentY = Math.min(maximo, abajo - desplazable.height);
        else if (arriba < desplazable.contentY)
            desplazable.contentY = Math.max(0, arriba);
    }

    implicitWidth: 420
    implicitHeight: 20 + cabeza.implicitHeight + 16 + columnaFilas.implicitHeight
                    + (botones ? 20 + pie.implicitHeight : 0) + 20

    Column {
        id: cabeza
        x: 20
        y: 20
        width: cuerpo.width - 40
        spacing: 6

        Text {
            width: parent.width
            text: cuerpo.titulo
            textFormat: Text.PlainText
            color: Tema.grises.tinta
            font.pixelSize: 17
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }
        Text {
            width: parent.width
            visible: cuerpo.explicacion !== ""
            text: cuerpo.explicacion
            textFormat: Text.PlainText
            color: Tema.grises.tintaMedia
            font.pixelSize: 14
            lineHeight: 1.4
            wrapMode: Text.Wrap
        }
    }

    Flickable {
        id: desplazable
        x: 20
        y: cabeza.y + cabeza.height + 16
        width: cuerpo.width - 40
        height: (pie.visible ? pie.y - 20 : cuerpo.height - 20) - y
        contentHeight: columnaFilas.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: columnaFilas
            width: desplazable.width
            spacing: 12
        }
    }

    Loader {
        id: pie
        x: 20
        y: cuerpo.height - 20 - height
        width: cuerpo.width - 40
        visible: cuerpo.botones !== null
        sourceComponent: cuerpo.botones
    }
}
