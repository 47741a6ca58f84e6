import QtQuick
import TreboNas.Piezas
import TreboNas.Tema

// The maker's signature: "from" over "Ondrel", centred; it opens the maker's web site.
Column {
    id: firma

    property string nombreApp: "Docs"

    spacing: 0
    Accessible.role: Accessible.Link
    Accessible.name: qsTr("%1 is by Ondrel. Opens %2").arg(nombreApp).arg(Fabricante.host)
    Accessible.onPressAction: Fabricante.abrirSitio()

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "from"
        color: Tema.grises.tintaSuave
        font.pixelSize: 13
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Ondrel"
        color: Tema.grises.tinta
        font.pixelSize: 20
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: Fabricante.abrirSitio()
    }
}
