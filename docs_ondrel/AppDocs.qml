import QtQuick

// The app root: one window, whose content follows the session.
Window {
    id: raiz
    title: "Docs"
    x: 10
    y: 10
    width: 1280
    height: 720
    visible: false
    color: "#F2F2F8"

    Espera {
        anchors.fill: parent
    }
}
