import QtQuick
import TreboNas.Piezas
import QtQuick.Controls
import TreboNas.Tema

// The dialog of the sign-in and settings screens. On a window at least 761 wide it is a dialog
// (at most 460 wide for its content, 24 from the window's edges); narrower, a bottom sheet sized
// by its content and lifted above the on-screen keyboard. `abrir()` builds `contenido` anew;
// `cerrar(resultado)` closes it and `cerrado` gives the result (undefined when dismissed).
Popup {
    id: cuadro

    property Component contenido: null
    readonly property Item ventana: Overlay.overlay
    readonly property bool comoDialogo: ventana ? MedidasDeEntrada.cuadroComoDialogo(ventana.width) : true
    readonly property real teclado: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    property var resultado

    signal cerrado(var resultado)

    function abrir() {
        resultado = undefined;
        open();
    }

    function cerrar(valor) {
        resultado = valor;
        close();
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    width: ventana ? (comoDialogo ? Math.min(460, ventana.width - 48) : ventana.width) : 460
    height: ventana ? Math.min(implicitHeight, comoDialogo ? ventana.height - 48 : ventana.height - teclado - 24)
                    : implicitHeight
    x: ventana ? (comoDialogo ? (ventana.width - width) / 2 : 0) : 0
    y: ventana ? (comoDialogo ? (ventana.height - height) / 2 : ventana.height - teclado - height) : 0

    onClosed: {
        carga.active = false;
        cerrado(resultado);
    }
    onAboutToShow: carga.active = true

    contentItem: Loader {
        id: carga
        active: false
        sourceComponent: cuadro.contenido
    }

    background: Item {
        clip: !cuadro.comoDialogo

        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: cuadro.comoDialogo ? 0 : -radius
            radius: cuadro.comoDialogo ? 14 : 24
            color: Tema.grises.elevado
            border.width: 1
            border.color: Tema.grises.contorno
        }
    }

    Overlay.modal: Rectangle {
        color: Tema.app.barrera
    }

    enter: Transition {
        NumberAnimation {
            property: cuadro.comoDialogo ? "opacity" : "y"
            from: cuadro.comoDialogo ? 0 : (cuadro.ventana ? cuadro.ventana.height : 0)
            to: cuadro.comoDialogo ? 1 : cuadro.y
            duration: Movimiento.reducido ? 0 : 220
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: Movimiento.reducido ? 0 : 120
        }
    }
}
