import QtQuick
import QtQuick.Controls
import DocsOndrel.Pantallas
import TreboNas.Tema

// The sections of the narrow layout, across the bottom: Recents, Browse and Settings.
Rectangle {
    id: barra

    required property EstadoCasa estado

    color: Tema.grises.tarjeta

    Rectangle {
        width: parent.width
        height: 1
        color: Tema.grises.linea
    }

    Row {
        anchors.fill: parent
        anchors.topMargin: 1

        Repeater {
            model: [
                { seccion: EstadoCasa.Recientes, icono: "recientes", texto: qsTr("Recents") },
                { seccion: EstadoCasa.Explorar, icono: "carpeta", texto: qsTr("Browse") },
                { seccion: EstadoCasa.Ajustes, icono: "ajustes", texto: qsTr("Settings") },
            ]

            delegate: AbstractButton {
                id: boton
                required property var modelData
                readonly property bool activa: barra.estado.seccion === modelData.seccion
                width: barra.width / 3
                height: parent.height
                text: modelData.texto
                Accessible.name: text
                onClicked: barra.estado.ir(modelData.seccion)

                background: Rectangle {
                    color: boton.visualFocus ? Tema.grises.realce : "transparent"
                }
                contentItem: Column {
                    spacing: 2
                    topPadding: 10

                    Icono {
                        anchors.horizontalCenter: parent.horizontalCenter
                        nombre: boton.modelData.icono
                        peso: boton.activa && boton.modelData.seccion !== EstadoCasa.Recientes ? Icono.Relleno : Icono.Linea
                        lado: 24
                        color: boton.activa ? Tema.grises.acento : Tema.grises.tintaMedia
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: boton.text
                        color: boton.activa ? Tema.grises.acento : Tema.grises.tintaMedia
                        font.pixelSize: 11
                        font.weight: boton.activa ? Font.DemiBold : Font.Normal
                    }
                }
            }
        }
    }
}
