import QtQuick
import Capturas
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Piezas

// A folder as icons: the header and a grid of cells, in selection mode with one selected.
Rectangle {
    color: Tema.grises.fondoPagina

    CabeceraDocs {
        id: cabecera
        width: parent.width
        titulo: "Fotos"
        puedeVolver: true
        migas: [
            { texto: Muestras.texto("espacio"), alTocar: function() {} },
            { texto: "Fotos" }
        ]

        ToolButton { icon.name: "list" }
    }

    GridView {
        id: rejilla
        anchors.top: cabecera.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        cellWidth: width / Math.max(1, Math.floor(width / 112))
        cellHeight: 150
        model: Muestras.entradas
        clip: true

        delegate: CeldaDeEntrada {
            required property var modelData
            required property int index
            width: rejilla.cellWidth - 4
            entrada: modelData
            miniaturas: Muestras.miniaturas
            seleccionando: index >= 8
            seleccionada: index === 9
        }
    }
}
