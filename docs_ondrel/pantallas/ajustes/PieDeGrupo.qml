import QtQuick
import TreboNas.Tema

// The footnote under a group of rows.
Text {
    property string texto

    width: parent ? parent.width : implicitWidth
    leftPadding: 8
    rightPadding: 8
    topPadding: 6
    text: texto
    color: Tema.grises.tintaSuave
    font.pixelSize: 13
    lineHeight: 1.35
    wrapMode: Text.Wrap
}
