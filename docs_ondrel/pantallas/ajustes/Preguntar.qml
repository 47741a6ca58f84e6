import QtQuick
import QtQuick.Controls
import TreboNas.Piezas
import TreboNas.Tema

// The confirmation dialog of the settings screens: a title, a message, "Cancel" and a red button.
// `preguntar(titulo, mensaje, boton, alResponder)` opens it; `alResponder` gets true only for
// the red button, and false for "Cancel" and for any other way of closing it.
CuadroDeEntrada {
    id: pregunta

    property string titulo
    property string mensaje
    property string boton
    property var alResponder: null

    function preguntar(titulo, mensaje, boton, alResponder) {
        pregunta.titulo = titulo;
        pregunta.mensaje = mensaje;
        pregunta.boton = boton;
        pregunta.alResponder = alResponder;
        abrir();
    }

    onCerrado: (resultado) => {
        const responder = pregunta.alResponder;
        pregunta.alResponder = null;
        if (responder)
            responder(resultado === true);
    }

    contenido: Component {
        CuerpoDeCuadro {
            titulo: pregunta.titulo
            explicacion: pregunta.mensaje
            botones: Component {
                Item {
                    implicitHeight: fila.implicitHeight
                    Row {
                        id: fila
                        anchors.right: parent.right
                        spacing: 8
                        Button {
                            flat: true
                            text: qsTr("Cancel")
                            onClicked: pregunta.cerrar(false)
                        }
                        Button {
                            highlighted: true
                            text: pregunta.boton
                            Estilo.fondo: Tema.app.error
                            onClicked: pregunta.cerrar(true)
                            Keys.onReturnPressed: pregunta.cerrar(true)
                            Keys.onEnterPressed: pregunta.cerrar(true)
                            // The default button: it takes the focus as the dialog opens, so
                            // Enter answers.
                            Component.onCompleted: forceActiveFocus()
                        }
                    }
                }
            }
        }
    }
}
