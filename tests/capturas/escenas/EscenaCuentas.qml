import QtQuick
import Capturas
import TreboNas.Entrada
import TreboNas.Tema

// The account group: the active account, one with a session, one to sign in again, and "Add
// Account…".
Rectangle {
    color: Tema.grises.fondoPagina

    GrupoDeCuentas {
        anchors.centerIn: parent
        width: Math.min(460, parent.width - 32)
        modelo: ListModel {
            ListElement { nombre: "Ana María"; nas: "nas-de-casa"; inicial: "A"; activa: true; aviso: "" }
            ListElement { nombre: "beto@example.com"; nas: "192.168.1.20"; inicial: "B"; activa: false; aviso: "" }
            ListElement { nombre: "Élida"; nas: "casa-de-la-abuela"; inicial: "É"; activa: false; aviso: "" }
        }
        Component.onCompleted: modelo.setProperty(2, "aviso", SelectorDeCuentas.textoEntrarDeNuevo())
    }
}
