import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas
import DocsOndrel.Acciones

// The delete confirmation: "Cancel" answers no, "Delete" yes; dismissing it answers no.
CuadroDeEntrada {
    id: cuadro

    property string titulo
    property RespuestaDeCuadro respuesta: null

    onCerrado: (resultado) => {
        if (respuesta)
            respuesta.responder(resultado === true);
        cuadro.destroy();
    }

    contenido: Component {
        CuerpoDeCuadro {
            titulo: cuadro.titulo
            explicacion: qsTr("It goes to the NAS recycle bin. You can undo it right away, and the NAS keeps it for a few more days.")
            botones: Component {
                Row {
                    layoutDirection: Qt.RightToLeft
                    spacing: 8

                    Button {
                        highlighted: true
                        text: qsTr("Delete")
                        leftPadding: 18
                        rightPadding: 18
                        Estilo.fondo: Tema.app.error
                        onClicked: cuadro.cerrar(true)
                        Keys.onReturnPressed: cuadro.cerrar(true)
                        Keys.onEnterPressed: cuadro.cerrar(true)
                        // The dialog's content is made as it opens, inside loaders that hold no
                        // focus of their own: the default button takes it so Enter answers.
                        Component.onCompleted: forceActiveFocus()
                    }
                    Button {
                        flat: true
                        text: qsTr("Cancel")
                        onClicked: cuadro.cerrar(false)
                    }
                }
            }
        }
    }
}
