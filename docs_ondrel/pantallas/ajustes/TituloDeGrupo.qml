import QtQuick
import TreboNas.Tema

// The title over a group of rows.
Text {
    property string texto

    width: parent ? parent.width : implicitWidth
    leftPadding: 8
    topPadding: 16
    bottomPadding: 6
    text: texto
    color: Tema.grises.tintaMedia
    font: Tema.texto.tituloChico
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
}
