import QtQuick
import QtQuick.Controls
import TreboNas.Tema
import DocsOndrel.Piezas
import DocsOndrel.Acciones
import DocsOndrel.VistaPrevia

// A file's text in a rounded box at most 760 wide: monospaced for plain texts, the body style for
// documents, spreadsheets and presentations; selectable, not editable.
Item {
    id: pagina

    property var entrada
    property AlcanceDocs alcance: null
    property Acciones acciones: null

    TextoDeVista {
        id: texto
        alcance: pagina.alcance
        entrada: pagina.entrada
    }

    BusyIndicator {
        anchors.centerIn: parent
        visible: texto.estado === TextoDeVista.Cargando
        running: visible
    }
    SinVista {
        anchors.fill: parent
        visible: texto.estado === TextoDeVista.SinVista
        entrada: pagina.entrada
        acciones: pagina.acciones
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: Math.min(760, parent.width - 32)
        height: parent.height - 32
        visible: texto.estado === TextoDeVista.Listo
        radius: 8
        color: Tema.grises.tarjeta
        border.width: 1
        border.color: Tema.grises.linea

        Flickable {
            id: desplazable
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            contentWidth: width
            contentHeight: campo.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            ScrollBar.vertical: ScrollBar {}

            TextEdit {
                id: campo
                width: desplazable.width
                padding: 24
                text: texto.texto
                readOnly: true
                selectByMouse: true
                cursorVisible: false
                activeFocusOnPress: false
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                color: Tema.grises.tinta
                selectionColor: Tema.grises.acentoSuave
                selectedTextColor: Tema.grises.tinta
                font.family: texto.monoespaciado ? texto.familiaMonoespaciada : Tema.texto.cuerpo.family
                font.pixelSize: texto.monoespaciado ? 13 : 16
                // TextEdit has no line height of its own: the document's blocks get it.
                Component.onCompleted: AlturaDeLinea.aplicar(campo.textDocument, texto.monoespaciado ? 1.5 : 1.55)
                onTextChanged: AlturaDeLinea.aplicar(campo.textDocument, texto.monoespaciado ? 1.5 : 1.55)
            }
        }
    }
}
