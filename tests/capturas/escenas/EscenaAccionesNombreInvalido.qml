import QtQuick
import Capturas
import DocsOndrel.Acciones

// The rename dialog with a name that has a slash in it: the message under the field, Save off.
EscenaFilas {
    CuadroDeNombre {
        titulo: qsTr("Rename")
        boton: qsTr("Save")
        inicial: "Presupuesto 2024/25.xlsx"
        Component.onCompleted: Qt.callLater(abrir)
    }
}
