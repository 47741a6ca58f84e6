import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas
import DocsOndrel.Acciones

// The name dialog: a field that starts with `inicial` (its name selected, its extension not), the
// invalid-name message under it, "Cancel" and the `boton` that confirms the trimmed name.
CuadroDeEntrada {
    id: cuadro

    property string titulo
    property string boton
    property string inicial
    property RespuestaDeCuadro respuesta: null

    EstadoDeNombre {
        id: estado
        inicial: cuadro.inicial
    }

    function confirmar() {
        if (estado.confirmable)
            cerrar(estado.limpio);
    }

    onCerrado: (resultado) => {
        if (respuesta)
            respuesta.responder(resultado === undefined ? null : resultado);
        cuadro.destroy();
    }

    contenido: Component {
        CuerpoDeCuadro {
            titulo: cuadro.titulo
            botones: Component {
                Row {
                    layoutDirection: Qt.RightToLeft
                    spacing: 8

                    Button {
                        highlighted: true
                        enabled: estado.confirmable
                        text: cuadro.boton
                        leftPadding: 18
                        rightPadding: 18
                        onClicked: cuadro.confirmar()
                    }
                    Button {
                        flat: true
                        text: qsTr("Cancel")
                        onClicked: cuadro.cerrar(undefined)
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 6

                TextField {
                    id: campo
                    width: parent.width
                    text: cuadro.inicial
                    focus: true
                    selectByMouse: true
                    onTextChanged: estado.texto = text
                    onAccepted: cuadro.confirmar()
                    Component.onCompleted: {
                        estado.texto = text;
                        select(0, estado.finDeSeleccion);
                        forceActiveFocus();
                    }
                }
                Text {
                    width: parent.width
                    visible: estado.invalido
                    text: estado.mensaje
                    color: Tema.app.error
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
