import QtQuick
import Capturas
import TreboNas.Tema
import TreboNas.Piezas
import DocsOndrel.Piezas

// The app's logo large enough to check its drawing: bare, framed, and over both page colours.
Rectangle {
    color: Tema.grises.fondoPagina

    Flow {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 3 * 360 + 2 * 24)
        spacing: 24

        TresHojas { width: 340; height: 340 }
        LogoDocs { lado: 340; enMarco: true }
        Rectangle {
            width: 340
            height: 340
            color: Tema.grises.tarjeta
            Row {
                anchors.centerIn: parent
                spacing: 16
                LogoDocs { lado: 16 }
                LogoDocs { lado: 28 }
                LogoDocs { lado: 36 }
                LogoDocs { lado: 56 }
                LogoDocs { lado: 72; enMarco: true }
            }
        }
    }
}
