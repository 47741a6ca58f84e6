import QtQuick
import DocsOndrel.Ajustes
import TreboNas.Tema

// A person's avatar: a circle with the initial of their name.
Rectangle {
    id: avatar

    property string texto
    property real diametro: 36

    implicitWidth: diametro
    implicitHeight: diametro
    radius: diametro / 2
    color: Tema.grises.acentoSuave
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        text: ReglasDePersonas.inicial(avatar.texto)
        color: Tema.grises.acento
        font.pixelSize: 0.42 * avatar.diametro
        font.weight: 600
    }
}
