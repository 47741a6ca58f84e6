import QtQuick
import QtQml.Models
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Acciones

// An entry's options as a pop-up menu with its corner at `posicion` (window coordinates): rows
// 36 high with an 18-pixel glyph. The pick is answered once the menu has closed.
Menu {
    id: menu

    property var opciones: []
    property point posicion
    property RespuestaDeCuadro respuesta: null
    property int elegida: -1
    // As wide as its widest row: the style's menu keeps to its background's width otherwise.
    property real anchoDeFilas: 0

    function abrir() { popup(posicion.x, posicion.y); }

    width: Math.max(implicitWidth, anchoDeFilas + leftPadding + rightPadding)

    onClosed: {
        if (respuesta)
            respuesta.responder(elegida);
        menu.destroy();
    }

    Instantiator {
        model: menu.opciones
        onObjectAdded: (index, object) => {
            menu.anchoDeFilas = Math.max(menu.anchoDeFilas, object.implicitWidth);
            menu.insertItem(index, object);
        }
        onObjectRemoved: (index, object) => menu.removeItem(object)

        delegate: MenuItem {
            id: item
            required property var modelData
            required property int index
            implicitHeight: 36
            implicitWidth: Math.max(200, fila.implicitWidth + leftPadding + rightPadding)
            text: modelData.texto
            onTriggered: menu.elegida = index

            contentItem: FilaDeOpcion {
                id: fila
                opcion: item.modelData
                leftPadding: 0
                rightPadding: 0
                background: null
                enabled: false
                opacity: 1
            }
        }
    }
}
