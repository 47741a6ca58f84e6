import QtQuick
import TreboNas.Entrada
import TreboNas.Tema

// The sign-in form's title and subtitle: large and to the left on the phone door (leaving room for
// the sheet's close button), smaller and centred on the wide panel.
Column {
    id: titulos

    property string titulo
    property string subtitulo
    property bool telefono: false

    spacing: telefono ? 8 : 6

    Text {
        width: titulos.width - (titulos.telefono ? 44 : 0)
        text: titulos.titulo
        color: Tema.grises.tinta
        font.pixelSize: titulos.telefono ? 28 : 20
        font.weight: Font.Bold
        font.letterSpacing: titulos.telefono ? -0.4 : -0.2
        wrapMode: Text.Wrap
        horizontalAlignment: titulos.telefono ? Text.AlignLeft : Text.AlignHCenter
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        width: titulos.width - (titulos.telefono ? 44 : 0)
        visible: text !== ""
        text: titulos.subtitulo
        color: Tema.grises.tintaMedia
        font.pixelSize: titulos.telefono ? 16 : 14
        lineHeight: 1.3
        wrapMode: Text.Wrap
        horizontalAlignment: titulos.telefono ? Text.AlignLeft : Text.AlignHCenter
    }
}
