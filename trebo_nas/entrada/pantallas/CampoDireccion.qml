import QtQuick
import TreboNas.Entrada
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas

// The NAS address field: large on the sign-in screen, compact with a label in the address sheet.
// A long address gets a smaller letter so it stays on one line, down to 78 % of the size.
Column {
    id: campo

    property bool grande: true
    property bool autoenfoque: false
    property alias texto: entrada.text
    property string ayuda
    property string error
    property int teclaEnter: Qt.EnterKeyGo
    readonly property alias entrada: entrada

    signal enviado()

    readonly property real tamano: grande ? 16 : 14
    readonly property real ranura: grande ? 48 : 38
    readonly property real tamanoUsado: AjusteDeLetra.tamanoPara(
        entrada.text, Qt.font({ family: Qt.application.font.family }), tamano,
        entrada.width - ranura - (grande ? 12 : 24) - 10)

    spacing: 6

    Text {
        visible: !campo.grande
        text: qsTr("NAS address")
        color: Tema.grises.tinta
        font.pixelSize: 14
        font.weight: Font.Medium
        lineHeight: 20
        lineHeightMode: Text.FixedHeight
    }

    CampoSinBarra {
        id: entrada

        width: campo.width
        focus: campo.autoenfoque
        implicitHeight: Math.max(campo.grande ? 50 : 40, contentHeight + topPadding + bottomPadding)
        placeholderText: campo.grande ? qsTr("NAS address") : qsTr("192.168.1.20")
        placeholderTextColor: Tema.grises.tintaSuave
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        EnterKey.type: campo.teclaEnter
        font: Qt.font({ family: Qt.application.font.family,
                        pointSize: AjusteDeLetra.enPuntos(campo.tamanoUsado) })
        leftPadding: campo.ranura
        rightPadding: 12
        topPadding: campo.grande ? 15 : 11
        bottomPadding: campo.grande ? 15 : 11
        Accessible.name: qsTr("NAS address")
        Component.onCompleted: if (campo.autoenfoque) forceActiveFocus()
        onAccepted: campo.enviado()

        background: Rectangle {
            radius: 6
            color: Tema.grises.rellenoCampo
            border.width: entrada.activeFocus ? 1.5 : 1
            border.color: campo.error !== "" ? Tema.app.error
                        : entrada.activeFocus ? Tema.grises.acento : Tema.grises.bordeCampo
        }

        Icono {
            x: (campo.ranura - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            nombre: "hard-drives"
            lado: campo.grande ? 19 : 17
            color: Tema.grises.tintaSuave
        }
    }

    Text {
        visible: text !== ""
        width: campo.width
        leftPadding: 12
        rightPadding: 12
        text: campo.error !== "" ? campo.error : campo.ayuda
        color: campo.error !== "" ? Tema.app.error : Tema.grises.tintaSuave
        font.pixelSize: 12
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
