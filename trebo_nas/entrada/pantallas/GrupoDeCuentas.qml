import QtQuick
import TreboNas.Entrada
import TreboNas.Tema
import TreboNas.Piezas

// Every stored account as a row (avatar, name, NAS, and a check mark on the active one or "Sign in
// again" on one without a session), then "Add Account…", in one card of rows.
GrupoDeFilas {
    id: grupo

    // The rows: a ModeloDeCuentas, or any model with the same roles.
    property var modelo

    signal cuentaTocada(int fila)
    signal agregar()

    sangria: 66

    Repeater {
        model: grupo.modelo

        FilaDeCuadro {
            id: fila

            required property int index
            required property string nombre
            required property string nas
            required property string inicial
            required property bool activa
            required property string aviso

            width: grupo.width - 2
            titulo: nombre
            subtitulo: nas
            tocable: true
            Accessible.selectable: true
            Accessible.selected: activa
            delante: Component {
                AvatarDeCuenta {
                    inicial: fila.inicial
                }
            }
            detras: fila.activa || fila.aviso !== "" ? derecha : null
            onTocada: grupo.cuentaTocada(index)

            Component {
                id: derecha
                Item {
                    implicitWidth: fila.activa ? marca.implicitWidth : aviso.implicitWidth
                    implicitHeight: Math.max(marca.implicitHeight, aviso.implicitHeight)

                    Icono {
                        id: marca
                        anchors.centerIn: parent
                        visible: fila.activa
                        nombre: "check"
                        peso: Icono.Gruesa
                        lado: 18
                        color: Tema.grises.acento
                    }
                    Text {
                        id: aviso
                        anchors.centerIn: parent
                        visible: !fila.activa
                        text: fila.aviso
                        color: Tema.grises.tintaSuave
                        font.pixelSize: 12
                    }
                }
            }
        }
    }

    FilaDeCuadro {
        width: grupo.width - 2
        titulo: qsTr("Add Account…")
        tocable: true
        delante: Component {
            Item {
                implicitWidth: 40
                implicitHeight: 40
                Icono {
                    anchors.centerIn: parent
                    nombre: "plus"
                    lado: 20
                    color: Tema.grises.acento
                }
            }
        }
        onTocada: grupo.agregar()
    }
}
