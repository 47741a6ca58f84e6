import QtQuick
import QtQuick.Controls
import TreboNas.Piezas
import TreboNas.Tema

// Asks for a new name, starting from the current one. The main button stays off until `validar`
// (a function from the typed text to the accepted name, "" when it can't be one) accepts it;
// Enter saves, Escape closes.
CuadroDeEntrada {
    id: cuadro

    property string titulo
    property string boton
    property string actual
    property var validar: (texto) => texto.trim()

    signal nombrado(string nombre)

    onCerrado: (resultado) => {
        if (typeof resultado === "string" && resultado !== "")
            cuadro.nombrado(resultado);
    }

    contenido: Component {
        CuerpoDeCuadro {
            id: cuerpo
            readonly property string aceptado: cuadro.validar(campo.texto)

            titulo: cuadro.titulo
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
                            onClicked: cuadro.cerrar(undefined)
                        }
                        Button {
                            highlighted: true
                            enabled: cuerpo.aceptado !== ""
                            text: cuadro.boton
                            onClicked: cuadro.cerrar(cuerpo.aceptado)
                        }
                    }
                }
            }

            CampoPuerta {
                id: campo
                width: parent.width
                etiqueta: cuadro.titulo
                texto: cuadro.actual
                onEnviado: if (cuerpo.aceptado !== "") cuadro.cerrar(cuerpo.aceptado)
                Component.onCompleted: {
                    entrada.forceActiveFocus();
                    entrada.selectAll();
                }
            }
        }
    }
}
