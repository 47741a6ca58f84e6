import QtQuick
import TreboNas.Piezas
import QtQuick.Controls
import TreboNas.Tema

// The buttons of a dialog, at its end: "Cancel" (unless `sinCancelar`), which closes `cuadro`
// with no result, and the main button with press feedback, which shows a spinner and is disabled
// while `ocupado`.
Item {
    id: botones

    property CuadroDeEntrada cuadro: null
    property string texto
    property bool ocupado: false
    property bool sinCancelar: false

    signal principal()

    implicitWidth: fila.implicitWidth
    implicitHeight: fila.implicitHeight

    Row {
        id: fila
        anchors.right: parent.right
        spacing: 8

        Button {
            visible: !botones.sinCancelar
            flat: true
            text: qsTr("Cancel")
            onClicked: if (botones.cuadro) botones.cuadro.cerrar(undefined)
        }

        Apretable {
            habilitado: !botones.ocupado

            Button {
                id: boton
                highlighted: true
                enabled: !botones.ocupado
                text: botones.ocupado ? "" : botones.texto
                implicitWidth: Math.max(96, implicitContentWidth + leftPadding + rightPadding)
                leftPadding: 18
                rightPadding: 18
                // While it works the button keeps the accent colour, so the spinner shows.
                Estilo.fondoApagado: Qt.rgba(Tema.grises.acento.r, Tema.grises.acento.g,
                                             Tema.grises.acento.b, 0.7)
                Accessible.name: botones.texto
                onClicked: botones.principal()

                EsperaDeEntrada {
                    anchors.centerIn: parent
                    visible: botones.ocupado
                    lado: 16
                    color: Tema.app.sobrePrimario
                }
            }
        }
    }
}
