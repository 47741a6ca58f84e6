import QtQuick
import Capturas
import DocsOndrel.Acciones

// The delete confirmation over a folder.
EscenaFilas {
    CuadroEliminar {
        titulo: "Delete “Presupuesto 2024.xlsx”?"
        Component.onCompleted: Qt.callLater(abrir)
    }
}
