import QtQuick
import TreboNas.Piezas
import TreboNas.Tema

// The family invitation under the wide cover: one line that ends in a link to the maker's site.
Text {
    id: invitacion

    property string nombreApp: "Docs"

    readonly property string frase: qsTr("%1 is part of the Ondrel family.").arg(nombreApp)
    readonly property string enlace: qsTr("Learn more")

    function escapar(texto) {
        return texto.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }

    textFormat: Text.RichText
    wrapMode: Text.Wrap
    color: ColoresEntrada.letraSuave
    font.pixelSize: 15
    text: escapar(frase) + " <a href=\"" + Fabricante.sitio + "\" style=\"color:" + Tema.app.marca
          + "; text-decoration:none; font-weight:600\">" + escapar(enlace) + " ›</a>"
    onLinkActivated: Fabricante.abrirSitio()
    Accessible.name: frase

    HoverHandler {
        cursorShape: invitacion.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    // The link on its own for assistive technology.
    Item {
        Accessible.role: Accessible.Link
        Accessible.name: invitacion.enlace
        Accessible.onPressAction: Fabricante.abrirSitio()
    }
}
