import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas
import DocsOndrel.Piezas
import DocsOndrel.Acciones

// The destination picker: a 500 × 560 dialog on a wide window, a sheet 90 % of the window high on
// a narrow one. It starts at the places; entering a folder lists its subfolders. It answers the
// chosen folder's path, or nothing.
Popup {
    id: cuadro

    property AlcanceDocs alcance: null
    property bool copiar: false
    property var origenes: []
    property bool telefono: false
    property RespuestaDeCuadro respuesta: null
    property var elegida: undefined
    readonly property Item ventana: parent
    readonly property alias estado: estado

    function abrir() { open(); }
    function cerrar(valor) {
        elegida = valor;
        close();
    }

    EstadoElegirDestino {
        id: estado
        alcance: cuadro.alcance
        copiar: cuadro.copiar
        origenes: cuadro.origenes
    }

    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: ventana ? (telefono ? ventana.width : Math.min(500, ventana.width - 48)) : 500
    height: ventana ? (telefono ? Math.round(ventana.height * 0.9) : Math.min(560, ventana.height - 48)) : 560
    x: ventana ? (telefono ? 0 : (ventana.width - width) / 2) : 0
    y: ventana ? (telefono ? ventana.height - height : (ventana.height - height) / 2) : 0

    onClosed: {
        if (respuesta)
            respuesta.responder(elegida === undefined ? null : elegida);
        cuadro.destroy();
    }

    Overlay.modal: Rectangle { color: Tema.app.barrera }

    background: Item {
        clip: cuadro.telefono
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: cuadro.telefono ? -radius : 0
            radius: cuadro.telefono ? 24 : 14
            color: Tema.grises.elevado
            border.width: 1
            border.color: Tema.grises.contorno
        }
    }

    enter: Transition {
        NumberAnimation {
            property: cuadro.telefono ? "y" : "opacity"
            from: cuadro.telefono ? (cuadro.ventana ? cuadro.ventana.height : 0) : 0
            to: cuadro.telefono ? cuadro.y : 1
            duration: Movimiento.reducido ? 0 : 220
            easing.type: Easing.OutCubic
        }
    }

    contentItem: Item {
        Keys.onBackPressed: (evento) => { if (!estado.arriba) { estado.volver(); evento.accepted = true; } }

        // Top line: back, title.
        Item {
            id: arriba
            width: parent.width
            height: 56

            ToolButton {
                id: atras
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: !estado.arriba
                icon.name: "atras"
                Accessible.name: qsTr("Back")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Back")
                onClicked: estado.volver()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: estado.arriba ? 20 : atras.x + atras.width + 4
                width: parent.width - x - 20
                text: estado.titulo
                color: Tema.grises.tinta
                font.pixelSize: 17
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Tema.grises.linea
            }
        }

        ListView {
            id: lista
            anchors.top: arriba.bottom
            anchors.bottom: abajo.top
            width: parent.width
            clip: true
            visible: estado.estado === EstadoElegirDestino.Listo && count > 0
            model: estado.filas
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            keyNavigationEnabled: true

            delegate: ItemDelegate {
                required property var modelData
                width: lista.width
                height: 52
                enabled: modelData.habilitada
                Accessible.name: modelData.nombre
                onClicked: estado.entrar(modelData.ruta, modelData.nombre)

                contentItem: Row {
                    spacing: 12
                    leftPadding: 8

                    Loader {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        sourceComponent: modelData.lugar ? iconoDeLugar : iconoDeCarpeta
                        property var fila: modelData
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: lista.width - 32 - 12 - 8 - 40 - 24
                        text: modelData.nombre
                        color: Tema.grises.tinta
                        font.pixelSize: 15
                        elide: Text.ElideRight
                    }
                    Icono {
                        anchors.verticalCenter: parent.verticalCenter
                        nombre: "chevron"
                        lado: 16
                        color: Tema.grises.tintaSuave
                    }
                }
            }
        }

        Component {
            id: iconoDeLugar
            Icono {
                nombre: fila.tipo === 1 ? "casa" : "espacio"
                lado: 22
                color: Tema.app.marca
            }
        }
        Component {
            id: iconoDeCarpeta
            IconoDeTipo {
                lado: 32
                entrada: fila.entrada
                sinMiniatura: true
            }
        }

        BusyIndicator {
            anchors.centerIn: lista
            visible: estado.estado === EstadoElegirDestino.Cargando
            running: visible
        }
        Text {
            anchors.centerIn: lista
            width: parent.width - 48
            visible: estado.estado !== EstadoElegirDestino.Cargando
                     && (estado.estado === EstadoElegirDestino.Fallo || lista.count === 0)
            text: estado.estado === EstadoElegirDestino.Fallo ? qsTr("That didn't work. Try again in a moment.")
                                                               : qsTr("No folders inside.")
            color: Tema.grises.tintaMedia
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        // Bottom line: the notice, "Cancel" and the confirm button.
        Item {
            id: abajo
            anchors.bottom: parent.bottom
            width: parent.width
            height: 64

            Rectangle {
                width: parent.width
                height: 1
                color: Tema.grises.linea
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 20
                width: botones.x - 32
                visible: !estado.arriba && estado.estado === EstadoElegirDestino.Listo && !estado.escribible
                text: qsTr("You can't save in this folder.")
                color: Tema.grises.tintaMedia
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Row {
                id: botones
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Button {
                    flat: true
                    text: qsTr("Cancel")
                    onClicked: cuadro.cerrar(undefined)
                }
                Button {
                    highlighted: true
                    enabled: estado.confirmable
                    text: estado.textoConfirmar
                    leftPadding: 18
                    rightPadding: 18
                    onClicked: cuadro.cerrar(estado.carpeta)
                }
            }
        }
    }
}
