import QtQuick
import TreboNas.Entrada
import TreboNas.Tema

// The one message under the sign-in form. It opens and closes by sliding its height, and assistive
// technology reads it out whenever it changes.
Item {
    id: linea

    property string texto
    // The last message, kept while the line closes.
    property string mostrado

    implicitHeight: texto !== "" ? 16 + palabras.implicitHeight : 0
    height: implicitHeight
    clip: true
    onTextoChanged: if (texto !== "") mostrado = texto

    Behavior on height {
        enabled: !Movimiento.reducido
        NumberAnimation {
            duration: 320
            easing.type: Easing.OutQuart
        }
    }

    Text {
        id: palabras
        y: 16
        width: linea.width
        text: linea.mostrado
        color: Tema.app.error
        font.pixelSize: 13
        lineHeight: 1.3
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: linea.texto
    }
}
