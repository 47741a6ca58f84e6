import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import DocsOndrel.Pantallas
import DocsOndrel.Acciones
import TreboNas.Tema

// Recents' first screen: the files this account opened, newest first, each under the name of
// its folder. Opening one makes it the newest again; its menu opens, shares, downloads or drops
// it from the list.
Rectangle {
    id: pantalla

    property AlcanceDocs alcance
    property FuenteDeMiniaturas miniaturas: null
    property var casa: null
    readonly property AccionesDeRecientes acciones: accionesDeRecientes
    property real margenInferior: 0

    function abrir(indice) {
        if (pantalla.casa)
            pantalla.casa.abrirArchivo(recientes.abrir(indice));
    }

    function abrirEntrada(entrada) {
        const indice = recientes.filas.findIndex((fila) => fila.entrada.ruta === entrada.ruta);
        if (indice >= 0)
            pantalla.abrir(indice);
    }

    function menu(indice, posicion) {
        const punto = posicion === undefined ? undefined : pantalla.mapFromItem(null, posicion.x, posicion.y);
        accionesDeRecientes.mostrarMenu(recientes.filas[indice].entrada, false, punto);
    }

    StackView.onActivated: lista.forceActiveFocus()
    color: Tema.grises.fondoPagina

    EstadoRecientes {
        id: recientes
        alcance: pantalla.alcance
    }
    AccionesDeRecientes {
        id: accionesDeRecientes
        alcance: pantalla.alcance
        contexto: pantalla
        onAbrir: (entrada) => pantalla.abrirEntrada(entrada)
    }

    CabeceraDocs {
        id: cabecera
        width: parent.width
        titulo: qsTr("Recents")
    }

    Column {
        objectName: "sinRecientes"
        anchors.horizontalCenter: parent.horizontalCenter
        y: cabecera.height + Math.max(0, (parent.height - cabecera.height - pantalla.margenInferior - height) / 2)
        width: Math.min(parent.width - 48, 360)
        visible: recientes.filas.length === 0
        spacing: 12

        Icono {
            anchors.horizontalCenter: parent.horizontalCenter
            nombre: "recientes"
            lado: 44
            color: Tema.grises.tintaSuave
        }
        Text {
            width: parent.width
            text: qsTr("Files you open in Docs show up here.")
            color: Tema.grises.tintaMedia
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    ListView {
        id: lista
        y: cabecera.height
        width: parent.width
        height: parent.height - y
        visible: count > 0
        focus: true
        clip: true
        keyNavigationEnabled: true
        topMargin: 4
        bottomMargin: 24 + pantalla.margenInferior
        leftMargin: 8
        rightMargin: 8
        model: recientes.filas
        ScrollBar.vertical: ScrollBar {}
        Keys.onReturnPressed: pantalla.abrir(currentIndex)
        Keys.onEnterPressed: pantalla.abrir(currentIndex)
        Keys.onMenuPressed: pantalla.menu(currentIndex, undefined)

        delegate: FilaDeEntrada {
            id: fila
            required property var modelData
            required property int index
            width: lista.width - 16
            entrada: modelData.entrada
            donde: modelData.donde
            miniaturas: pantalla.miniaturas
            activeFocusOnTab: false
            onTocado: {
                lista.currentIndex = index;
                pantalla.abrir(index);
            }
            onMenuPedido: (posicion) => {
                lista.currentIndex = index;
                pantalla.menu(index, posicion);
            }
        }
    }
}
