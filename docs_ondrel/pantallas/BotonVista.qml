import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import TreboNas.Tema

// The view and sort button: its icon shows the current view; its menu chooses the view (icons
// or list) and the order (name, kind, date, size), the current ones checked, the order with an
// arrow for its direction. Choosing the current order again reverses it and keeps it checked.
ToolButton {
    id: boton

    required property Preferencias preferencias

    icon.name: preferencias && preferencias.vista === Preferencias.Iconos ? "squares-four" : "list"
    ToolTip.visible: hovered
    ToolTip.text: qsTr("View and sort")
    Accessible.name: qsTr("View and sort")
    onClicked: menu.open()

    // A choice checked while it is the current one. A click on a checkable item flips its check
    // by itself; the check is put back to follow `actual`, which a click on the current choice
    // does not change.
    component Opcion: MenuItem {
        property bool actual: false
        checkable: true
        checked: actual
        onToggled: checked = Qt.binding(() => actual)
    }
    component OpcionDeOrden: Opcion {
        required property Preferencias preferencias
        required property int orden
        actual: preferencias !== null && preferencias.orden === orden
        icon.name: actual && preferencias ? (preferencias.creciente ? "arrow-up" : "arrow-down") : ""
        onTriggered: preferencias.ordenarPor(orden)
    }

    // Emitted once the menu has closed after the view was changed: the folder takes the keyboard
    // back, in the view now shown.
    signal vistaCambiada()

    Menu {
        id: menu
        property bool cambioLaVista: false
        y: boton.height
        onClosed: if (cambioLaVista) { cambioLaVista = false; boton.vistaCambiada(); }
        // The current order's arrow would push its name out of line with the others.
        columnaDeIconos: true

        Opcion {
            text: qsTr("Icons")
            actual: boton.preferencias !== null && boton.preferencias.vista === Preferencias.Iconos
            onTriggered: { menu.cambioLaVista = !actual; boton.preferencias.vista = Preferencias.Iconos; }
        }
        Opcion {
            text: qsTr("List")
            actual: boton.preferencias !== null && boton.preferencias.vista === Preferencias.Lista
            onTriggered: { menu.cambioLaVista = !actual; boton.preferencias.vista = Preferencias.Lista; }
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
