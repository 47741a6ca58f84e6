import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Acciones

// The transient message: a floating bar, 16 from the sides and just above the dock on a narrow
// window, 420 wide at the bottom on a wide one; it follows the window when it is resized. It goes
// after `duracion`, a time that stands still while the pointer is on it or one of its buttons has
// the keyboard's focus; Undo, Dismiss or the next message close it at once.
Popup {
    id: aviso

    property string texto
    property bool deshacer: false
    property int duracion: 3000
    property RespuestaDeCuadro respuesta: null
    readonly property Item ventana: parent
    readonly property bool telefono: colocacion.telefono
    // The time is running out: shown, and neither under the pointer nor holding the focus.
    readonly property bool corriendo: opened && !encima.hovered && !botonDeshacer.activeFocus
                                      && !botonCerrar.activeFocus

    function abrir() { open(); }
    function quitar() { close(); }

    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: colocacion.ancho
    x: colocacion.x
    y: colocacion.y

    onClosed: aviso.destroy()

    ColocacionDeAviso {
        id: colocacion
        anchoVentana: aviso.ventana ? aviso.ventana.width : 0
        altoVentana: aviso.ventana ? aviso.ventana.height : 0
        alto: aviso.height
    }

    Timer {
        objectName: "reloj"
        running: aviso.corriendo
        interval: aviso.duracion
        onTriggered: aviso.close()
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Movimiento.reducido ? 0 : 160 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Movimiento.reducido ? 0 : 120 }
    }

    background: Rectangle {
        radius: 12
        color: Tema.oscuro ? Tema.grises.elevado : Tema.grises.tinta
        border.width: Tema.oscuro ? 1 : 0
        border.color: Tema.grises.contorno
    }

    contentItem: Item {
        implicitHeight: Math.max(48, mensaje.implicitHeight + 24)

        HoverHandler {
            id: encima
        }
        Text {
            id: mensaje
            objectName: "mensaje"
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: acciones.x - 16 - 8
            text: aviso.texto
            // Messages carry file and people's names, shown as typed.
            textFormat: Text.PlainText
            color: Tema.oscuro ? Tema.grises.tinta : Tema.grises.fondoPagina
            font.pixelSize: 14
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Row {
            id: acciones
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Button {
                id: botonDeshacer
                visible: aviso.deshacer
                flat: true
                text: qsTr("Undo")
                onClicked: {
                    if (aviso.respuesta)
                        aviso.respuesta.responder(true);
                    aviso.close();
                }
            }
            ToolButton {
                id: botonCerrar
                visible: aviso.deshacer
                Accessible.name: qsTr("Dismiss")
                // The bar's own light ink: the bars' dark one would vanish on the message.
                contentItem: Icono {
                    nombre: "cerrar"
                    lado: 18
                    color: mensaje.color
                }
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Dismiss")
                onClicked: aviso.close()
            }
        }
    }
}
