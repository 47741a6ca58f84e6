import QtQuick
import Capturas
import DocsOndrel.Acciones

// The rename dialog over a folder, with the name selected up to its extension.
EscenaFilas {
    CuadroDeNombre {
        titulo: qsTr("Rename")
        boton: qsTr("Save")
        inicial: "Presupuesto 2024.xlsx"
        Component.onCompleted: Qt.callLater(abrir)
    }
}
