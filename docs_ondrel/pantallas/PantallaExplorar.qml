import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import DocsOndrel.Pantallas
import TreboNas.Tema

// Browse's first screen: the person's places in two groups, their own spaces and the household
// folders, each opening its top folder. Pull down (or F5) to ask again; it also asks again when
// the places version moves.
Rectangle {
    id: pantalla

    property AlcanceDocs alcance
    property var casa: null
    property LugaresAlDia lugaresAlDia: null
    property real margenInferior: 0
    readonly property ListaDeLugares lugares: listaDeLugares

    function abrir(lugar) {
        if (pantalla.casa)
            pantalla.casa.abrirCarpeta(pantalla.StackView.view, [{ nombre: lugar.nombre, ruta: lugar.ruta }]);
    }

    StackView.onActivated: forceActiveFocus()
    color: Tema.grises.fondoPagina
    focus: true
    Keys.onPressed: (evento) => {
        if (evento.key === Qt.Key_F5) {
            listaDeLugares.cargar();
            evento.accepted = true;
        }
    }

    ListaDeLugares {
        id: listaDeLugares
        alcance: pantalla.alcance
    }
    Connections {
        target: pantalla.lugaresAlDia
        function onVersionChanged() { listaDeLugares.cargar(); }
    }

    CabeceraDocs {
        id: cabecera
        width: parent.width
        titulo: qsTr("Browse")
    }

    EsperaOError {
        objectName: "esperaOError"
        y: cabecera.height
        width: parent.width
        height: parent.height - y - pantalla.margenInferior
        enMedio: true
        visible: listaDeLugares.estado !== ListaDeLugares.Listo
        error: listaDeLugares.estado === ListaDeLugares.Fallo
        onReintentar: listaDeLugares.cargar()
    }

    Text {
        objectName: "sinLugares"
        y: cabecera.height + Math.max(24, (parent.height - cabecera.height - pantalla.margenInferior - height) / 2)
        x: 24
        width: parent.width - 48
        visible: listaDeLugares.estado === ListaDeLugares.Listo
                 && listaDeLugares.suyos.length === 0 && listaDeLugares.deLaCasa.length === 0
        text: qsTr("You don't have any NAS folders yet. Connect your NAS space in Settings, or ask whoever manages Docs to give you a household folder.")
        color: Tema.grises.tintaMedia
        font.pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    Flickable {
        id: lista
        y: cabecera.height
        width: parent.width
        height: parent.height - y
        visible: listaDeLugares.estado === ListaDeLugares.Listo
        contentHeight: grupos.height + 24 + pantalla.margenInferior
        clip: true
        ScrollBar.vertical: ScrollBar {}
        onDragEnded: if (contentY < -72) listaDeLugares.cargar()

        Column {
            id: grupos
            x: 16
            y: 8
            width: Math.min(lista.width - 32, 720)
            spacing: 8

            GrupoDeLugares {
                width: grupos.width
                alAbrir: pantalla.abrir
                titulo: qsTr("Yours")
                lugares: listaDeLugares.suyos
            }
            GrupoDeLugares {
                width: grupos.width
                alAbrir: pantalla.abrir
                titulo: qsTr("Household")
                lugares: listaDeLugares.deLaCasa
            }
        }
    }

    component GrupoDeLugares: Column {
        id: grupo

        property string titulo
        property var lugares: []
        property var alAbrir

        visible: lugares.length > 0
        spacing: 6

        Text {
            leftPadding: 12
            topPadding: 8
            text: grupo.titulo
            color: Tema.grises.tintaSuave
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Rectangle {
            width: parent.width
            height: filas.height
            radius: 12
            color: Tema.grises.tarjeta
            border.width: 1
            border.color: Tema.grises.linea
            clip: true

            Column {
                id: filas
                width: parent.width

                Repeater {
                    model: grupo.lugares

                    delegate: Tocable {
                        id: fila
                        required property var modelData
                        required property int index
                        width: filas.width
                        height: 52
                        radio: 12
                        Accessible.name: modelData.nombre
                        onTocado: grupo.alAbrir(fila.modelData)

                        Rectangle {
                            visible: fila.index > 0
                            x: 56
                            width: parent.width - 56
                            height: 1
                            color: Tema.grises.linea
                        }
                        Icono {
                            x: 18
                            anchors.verticalCenter: parent.verticalCenter
                            nombre: fila.modelData.casa ? "casa" : "espacio"
                            lado: 22
                            color: Tema.grises.acento
                        }
                        Text {
                            x: 56
                            width: parent.width - 56 - 40
                            anchors.verticalCenter: parent.verticalCenter
                            text: fila.modelData.nombre
                            color: Tema.grises.tinta
                            font.pixelSize: 15
                            elide: Text.ElideRight
                        }
                        Icono {
                            anchors.right: parent.right
                            anchors.rightMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            nombre: "chevron"
                            lado: 16
                            color: Tema.grises.tintaSuave
                        }
                    }
                }
            }
        }
    }
}
