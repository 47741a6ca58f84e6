import QtQuick
import TreboNas.Piezas
import TreboNas.Tema

// The cover of the phone door: the app name, the two headline lines, and the two capsule buttons
// (the main one opens the sheet; the passkey one asks the screen to sign in with a passkey).
Column {
    id: portada

    property string nombreApp
    property PortadaDeEntrada datos
    property string textoBoton
    property bool ocupada: false

    signal abrir()
    signal conLlave()

    leftPadding: 28
    rightPadding: 28
    spacing: 0

    Text {
        width: portada.width - 56
        text: portada.nombreApp
        color: ColoresEntrada.letra
        font.pixelSize: 48
        font.weight: Font.Bold
        font.letterSpacing: -1.5
        lineHeight: 1.1
        Accessible.role: Accessible.Heading
    }
    Item { width: 1; height: 10 }
    Repeater {
        model: portada.datos ? portada.datos.lema : []
        Text {
            required property string modelData
            required property int index
            width: portada.width - 56
            text: modelData
            wrapMode: Text.Wrap
            color: index === 0 ? ColoresEntrada.letraLema : ColoresEntrada.letraSuave
            font.pixelSize: 25
            font.weight: Font.Light
            font.letterSpacing: -0.4
            lineHeight: 1.2
        }
    }
    Item { width: 1; height: 26 }
    BotonCapsula {
        width: portada.width - 56
        lleno: true
        texto: portada.textoBoton
        enabled: !portada.ocupada
        onPulsado: portada.abrir()
    }
    Item { width: 1; height: 10 }
    BotonCapsula {
        width: portada.width - 56
        lleno: false
        icono: "huella"
        texto: qsTr("Sign in with a passkey")
        enabled: !portada.ocupada
        onPulsado: portada.conLlave()
    }
}
