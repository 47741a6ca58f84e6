import QtQuick
import QtQuick.Controls
import DocsOndrel.Pantallas
import TreboNas.Tema

// The progress of the uploads into one folder, under its header: how many are going or how many
// failed, a thin bar, and "Try Again" after failures, whose height the strip takes in full so the
// folder below never covers it. Takes no room when there are none.
Item {
    id: avance

    property alias subidas: estado.subidas
    property alias carpeta: estado.carpeta

    implicitHeight: estado.visible ? fila.y + fila.implicitHeight : 0
    visible: estado.visible

    EstadoAvanceDeSubidas {
        id: estado
    }

    Row {
        id: fila
        x: 16
        y: 8
        width: avance.width - 32
        spacing: 8

        Column {
            id: columna
            width: parent.width - (reintentar.visible ? reintentar.width + 8 : 0)
            spacing: 4

            Text {
                width: parent.width
                text: estado.texto
                color: Tema.grises.tintaMedia
                font.pixelSize: 12
                elide: Text.ElideRight
            }
            Rectangle {
                id: pista
                width: parent.width
                height: 3
                radius: 2
                color: Tema.grises.linea
                clip: true

                Rectangle {
                    id: relleno
                    readonly property bool indeterminada: estado.fraccion < 0
                    height: parent.height
                    radius: 2
                    color: Tema.grises.acento
                    width: indeterminada ? pista.width / 4 : pista.width * estado.fraccion
                    NumberAnimation on x {
                        running: relleno.indeterminada && avance.visible
                        from: -pista.width / 4
                        to: pista.width
                        duration: 1200
                        loops: Animation.Infinite
                    }
                }
            }
        }
        Button {
            id: reintentar
            objectName: "reintentarSubidas"
            anchors.verticalCenter: parent.verticalCenter
            visible: estado.conFallos
            flat: true
            text: qsTr("Try Again")
            onClicked: estado.reintentar()
        }
    }
}
