import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import TreboNas.Tema

// The view and sort button: its icon shows the current view; its menu chooses the view (icons
// or list) and the order (name, kind, date, size), the current ones checked, the order with an
// arrow for its direction. Choosing the current order again reverses it.
ToolButton {
    id: boton

    required property Preferencias preferencias

    icon.name: preferencias && preferencias.vista === Preferencias.Iconos ? "squares-four" : "list"
    ToolTip.visible: hovered
    ToolTip.text: qsTr("View and sort")
    Accessible.name: qsTr("View and sort")
    onClicked: menu.open()

    component OpcionDeOrden: MenuItem {
        required property Preferencias preferencias
        required property int orden
        readonly property bool actual: preferencias !== null && preferencias.orden === orden
        checkable: true
        checked: actual
        icon.name: actual && preferencias ? (preferencias.creciente ? "arrow-up" : "arrow-down") : ""
        onTriggered: preferencias.ordenarPor(orden)
    }

    Menu {
        id: menu
        y: boton.height

        MenuItem {
            text: qsTr("Icons")
            checkable: true
            checked: boton.preferencias !== null && boton.preferencias.vista === Preferencias.Iconos
            onTriggered: boton.preferencias.vista = Preferencias.Iconos
        }
        MenuItem {
            text: qsTr("List")
            checkable: true
            checked: boton.preferencias !== null && boton.preferencias.vista === Preferencias.Lista
            onTriggered: boton.preferencias.vista = Preferencias.Lista
        }
        MenuSeparator {}
        OpcionDeOrden {
            preferencias: boton.preferencias
            orden: Preferencias.Nombre
            text: qsTr("Name")
        }
        OpcionDeOrden {
            preferencias: boton.preferencias
            orden: Preferencias.Tipo
            text: qsTr("Kind")
        }
        OpcionDeOrden {
            preferencias: boton.preferencias
            orden: Preferencias.Fecha
            text: qsTr("Date")
        }
        OpcionDeOrden {
            preferencias: boton.preferencias
            orden: Preferencias.Tamano
            text: qsTr("Size")
        }
    }
}
