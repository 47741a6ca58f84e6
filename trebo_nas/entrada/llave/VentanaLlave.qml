import QtQuick
import QtWebEngine

// The passkey page, filling its own window. The C++ side watches the view and decides.
Item {
    id: raiz

    required property QtObject perfil
    required property url pagina

    WebEngineView {
        objectName: "vistaWeb"
        anchors.fill: parent
        profile: raiz.perfil
        url: raiz.pagina
    }
}
