import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import TreboNas.Tema

// The frame of every settings screen: the header with the title, the back button when the screen
// is not the first of its stack, and the header actions; under it a scrolling column at most 620
// wide, centred, that scrolls its last row clear of whatever floats over the bottom of the window
// (`holguraInferior`). Screens push the screens they open on the same stack through `empujar`, so
// their messages and place changes reach the settings screen.
Item {
    id: marco

    property string titulo
    default property alias contenido: columna.data
    property alias acciones: cabecera.acciones
    property real holguraInferior: 0
    // What covers the whole screen, header included, when something must (an account switch).
    property alias cubierta: cubierta.data

    // A transient message for the person.
    signal aviso(string texto)
    // Which places the signed-in person has may have changed.
    signal lugaresCambiados()

    function empujar(componente, propiedades) {
        const pila = marco.StackView.view;
        if (!pila)
            return null;
        const datos = Object.assign({ holguraInferior: marco.holguraInferior }, propiedades);
        const pantalla = pila.push(componente, datos);
        pantalla.aviso.connect(marco.aviso);
        pantalla.lugaresCambiados.connect(marco.lugaresCambiados);
        return pantalla;
    }

    function cerrar() {
        const pila = marco.StackView.view;
        if (pila && pila.currentItem === marco)
            pila.pop();
    }

    // Pops every screen above this one.
    function volverAqui() {
        const pila = marco.StackView.view;
        if (pila && pila.currentItem !== marco)
            pila.pop(marco);
    }

    Rectangle {
        anchors.fill: parent
        color: Tema.grises.fondoPagina
    }

    CabeceraDocs {
        id: cabecera
        width: parent.width
        titulo: marco.titulo
        puedeVolver: marco.StackView.index > 0
        onVolver: marco.cerrar()
    }

    Shortcut {
        sequences: [StandardKey.Back]
        enabled: marco.StackView.index > 0 && marco.StackView.status === StackView.Active
        onActivated: marco.cerrar()
    }

    Flickable {
        id: desplazable
        anchors.top: cabecera.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: columna.implicitHeight + 24 + marco.holguraInferior
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: columna
            width: Math.min(620, desplazable.width) - 32
            x: (desplazable.width - Math.min(620, desplazable.width)) / 2 + 16
        }
    }

    Item {
        id: cubierta
        anchors.fill: parent
    }
}
