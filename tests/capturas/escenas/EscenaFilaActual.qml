import QtQuick
import Capturas
import TreboNas.Tema
import DocsOndrel.Piezas

// The keyboard's current row in a folder list: a ring of the accent colour, unlike the tint of a
// selected row or of the row under the pointer.
Rectangle {
    id: escena

    color: Tema.grises.fondoPagina

    ListView {
        id: lista
        anchors.fill: parent
        anchors.margins: 8
        model: Muestras.entradas
        spacing: 2
        clip: true
        focus: true
        currentIndex: 2
        keyNavigationEnabled: true
        Component.onCompleted: forceActiveFocus()

        delegate: FilaDeEntrada {
            required property var modelData
            required property int index
            width: ListView.view.width
            entrada: modelData
            miniaturas: Muestras.miniaturas
            seleccionada: index === 4
        }
    }
}
