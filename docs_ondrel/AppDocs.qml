import QtQuick
import TreboNas.Tema

// The app root: one window, whose content follows the session.
Window {
    id: raiz
    title: "Docs"
    x: 10
    y: 10
    width: 1280
    height: 720
    visible: false
    color: Tema.grises.fondoPagina

    Espera {
        anchors.fill: parent
    }
}
