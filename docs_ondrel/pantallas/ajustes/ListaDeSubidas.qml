import QtQuick
import QtQuick.Controls
import DocsOndrel.Ajustes
import DocsOndrel.Piezas
import TreboNas.Piezas
import TreboNas.Tema

// The newest uploads of the account, newest first, with their progress and, for a failed one, why
// it failed; "Try Again" and "Clear List" under them when they apply.
Column {
    id: lista

    property Subidas subidas

    spacing: 8

    FilasDeSubidas {
        id: filas
        subidas: lista.subidas
    }

    GrupoDeFilas {
        width: parent.width
        sangria: 46

        FilaDeCuadro {
            width: parent.width
            visible: filas.filas.length === 0
            icono: "upload-simple"
            titulo: qsTr("Nothing uploaded yet")
        }

        Repeater {
            model: filas.filas

            FilaDeCuadro {
                id: fila
                required property var modelData
                readonly property bool enCurso: modelData.enCurso
                readonly property bool fallida: modelData.fallida

                width: parent.width
                titulo: modelData.nombre
                subtitulo: modelData.detalle
                lineasDeSubtitulo: 3
                delante: Component {
                    Icono {
                        nombre: fila.fallida ? "warning-circle" : fila.enCurso ? "upload-simple" : "check-circle"
                        peso: fila.fallida ? Icono.Relleno : Icono.Linea
                        lado: 20
                        color: fila.fallida ? Tema.app.error : Tema.grises.tintaMedia
                    }
                }
                detras: enCurso ? barra : fallida ? descartar : null

                Component {
                    id: descartar
                    // A failed upload can leave the list; one left by an earlier run leaves the
                    // list of the next runs too.
                    ToolButton {
                        icon.name: "cerrar"
                        icon.width: 16
                        icon.height: 16
                        Accessible.name: qsTr("Remove from List")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Remove from List")
                        onClicked: lista.subidas.descartar(fila.modelData.id)
                    }
                }

                Component {
                    id: barra
                    Rectangle {
                        implicitWidth: 64
                        implicitHeight: 3
                        radius: 1.5
                        color: Tema.grises.linea
                        Accessible.role: Accessible.ProgressBar
                        Rectangle {
                            width: parent.width * Math.max(0, Math.min(1, fila.modelData.avance))
                            height: parent.height
                            radius: 1.5
                            color: Tema.grises.acento
                        }
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        spacing: 8
        visible: filas.hayFallos || filas.hayListas

        Button {
            visible: filas.hayFallos
            flat: true
            text: qsTr("Try Again")
            onClicked: lista.subidas.reintentar()
        }
        Button {
            visible: filas.hayListas
            flat: true
            text: qsTr("Clear List")
            onClicked: lista.subidas.limpiar()
        }
    }
}
