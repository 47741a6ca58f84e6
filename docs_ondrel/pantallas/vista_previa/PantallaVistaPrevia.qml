import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Piezas
import DocsOndrel.Acciones
import DocsOndrel.VistaPrevia

// The files of one folder full screen, one per page. Left and Right step through them (no
// wrapping), Escape and the close button leave; share, open in another app and download act on
// the page shown; Space plays and pauses a video or a sound. The keys hold whatever inside the
// screen has the focus: no control takes them on a click.
//
//   stack.push("qrc:/qt/qml/DocsOndrel/VistaPrevia/PantallaVistaPrevia.qml",
//              { alcance: ..., entradas: [files, in display order], inicial: entrada,
//                miniaturas: thumbnails for the pages without preview (optional) })
//   Outside a StackView it emits `cerrar()` instead of popping itself.
FocusScope {
    id: pantalla

    property AlcanceDocs alcance: null
    property var entradas: []
    property var inicial
    property FuenteDeMiniaturas miniaturas: null
    readonly property alias estado: estado
    readonly property alias paginas: paginas

    signal cerrar()

    function salir() {
        if (StackView.view)
            StackView.view.pop();
        else
            pantalla.cerrar();
    }

    function ir(paso) {
        const destino = estado.destino(paso);
        if (destino < 0)
            return;
        estado.indice = destino;
        deslizar.stop();
        deslizar.to = destino * paginas.width;
        deslizar.duration = estado.duracionDePaso;
        deslizar.start();
    }

    focus: true
    Component.onCompleted: forceActiveFocus()

    Keys.onLeftPressed: ir(-1)
    Keys.onRightPressed: ir(+1)
    Keys.onSpacePressed: {
        const pagina = paginas.itemAtIndex(estado.indice);
        if (pagina && pagina.item && pagina.item.alternar)
            pagina.item.alternar();
    }
    Keys.onEscapePressed: salir()
    Keys.onBackPressed: salir()

    EstadoVistaPrevia {
        id: estado
        entradas: pantalla.entradas
        inicial: pantalla.inicial
    }

    Acciones {
        id: accionesDePantalla
        alcance: pantalla.alcance
        contexto: pantalla
    }

    Rectangle {
        anchors.fill: parent
        color: Tema.grises.fondoPagina
    }

    // The top bar: close, the name and detail of the page shown, its actions.
    Item {
        id: barra
        width: parent.width
        height: 60

        ToolButton {
            id: cerrar
            anchors.verticalCenter: parent.verticalCenter
            x: 8
            icon.name: "cerrar"
            Accessible.name: qsTr("Close")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Close")
            focusPolicy: Qt.TabFocus
            onClicked: pantalla.salir()
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            x: cerrar.x + cerrar.width + 8
            width: botones.x - x - 8
            spacing: 1

            Text {
                width: parent.width
                text: estado.actual.nombre
                color: Tema.grises.tinta
                font.pixelSize: 16
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
            }
            Text {
                width: parent.width
                text: Formato.detalle(estado.actual)
                color: Tema.grises.tintaMedia
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Row {
            id: botones
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            ToolButton {
                id: compartir
                icon.name: "share-network"
                Accessible.name: qsTr("Share")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Share")
                focusPolicy: Qt.TabFocus
                onClicked: {
                    const esquina = compartir.mapToGlobal(0, 0);
                    accionesDePantalla.compartir([estado.actual], Qt.rect(esquina.x, esquina.y, compartir.width, compartir.height));
                }
            }
            ToolButton {
                icon.name: "arrow-square-out"
                Accessible.name: qsTr("Open in another app")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Open in another app")
                focusPolicy: Qt.TabFocus
                onClicked: accionesDePantalla.abrirConOtraApp(estado.actual)
            }
            ToolButton {
                icon.name: "download-simple"
                Accessible.name: qsTr("Download")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Download")
                focusPolicy: Qt.TabFocus
                onClicked: accionesDePantalla.descargar(estado.actual)
            }
        }
    }

    ListView {
        id: paginas
        anchors.top: barra.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        model: estado.cuantas
        cacheBuffer: 0
        // Arrows and Escape belong to the screen, not to the list.
        keyNavigationEnabled: false
        interactive: !deslizar.running

        delegate: Pagina {
            required property int index
            width: paginas.width
            height: paginas.height
            entrada: estado.entrada(index)
            tipo: estado.paginaDe(estado.entrada(index))
            alcance: pantalla.alcance
            acciones: accionesDePantalla
            miniaturas: pantalla.miniaturas
        }

        // Every page is as wide as the view, so the page shown is where contentX says. Placing
        // the view by its pages instead would go by pages not yet laid out at the new width.
        function colocar() {
            deslizar.stop();
            contentX = estado.indice * width;
        }

        onMovementEnded: estado.indice = Math.round(contentX / Math.max(1, width))
        onWidthChanged: colocar()
        Component.onCompleted: colocar()

        NumberAnimation {
            id: deslizar
            target: paginas
            property: "contentX"
            easing.type: Easing.OutCubic
        }
    }
}
