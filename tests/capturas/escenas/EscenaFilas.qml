import QtQuick
import Capturas
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Piezas

// A folder as a list: the header with its breadcrumb, rows of every kind, the first ones selected.
Rectangle {
    id: escena

    property bool seleccionando: false

    color: Tema.grises.fondoPagina

    CabeceraDocs {
        id: cabecera
        width: parent.width
        titulo: "2024"
        puedeVolver: true
        migas: [
            { texto: Muestras.texto("espacio"), alTocar: function() {} },
            { texto: "Fotos", alTocar: function() {} },
            { texto: "Viajes", alTocar: function() {} },
            { texto: "2024" }
        ]

        ToolButton { icon.name: "squares-four" }
        ToolButton { icon.name: "dots-three" }
    }

    ListView {
        anchors.top: cabecera.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        model: Muestras.entradas
        spacing: 2
        clip: true

        delegate: FilaDeEntrada {
            required property var modelData
            required property int index
            width: ListView.view.width
            entrada: modelData
            miniaturas: Muestras.miniaturas
            seleccionando: escena.seleccionando
            seleccionada: escena.seleccionando && index > 0 && index < 3
        }
    }
}
