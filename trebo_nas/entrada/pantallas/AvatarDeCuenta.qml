import QtQuick
import TreboNas.Entrada
import TreboNas.Tema

// An account's initial in a soft accent circle.
Rectangle {
    id: avatar

    property string inicial
    property real lado: 40

    implicitWidth: lado
    implicitHeight: lado
    radius: lado / 2
    color: Tema.grises.acentoSuave
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        text: avatar.inicial
        color: Tema.grises.acento
        font: Qt.font({ family: Qt.application.font.family, weight: Font.Bold,
                        pointSize: AjusteDeLetra.enPuntos(0.42 * avatar.lado) })
    }
}
