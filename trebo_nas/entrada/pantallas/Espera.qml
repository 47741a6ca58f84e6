import QtQuick
import TreboNas.Entrada
import TreboNas.Tema

// The splash while the session starts: the page grey with the app's logo, 72 wide, in the middle.
Rectangle {
    id: espera

    // The app's logo: a component with a `lado` property.
    property Component logo: null

    color: Tema.grises.fondoPagina

    Loader {
        anchors.centerIn: parent
        sourceComponent: espera.logo
        onLoaded: item.lado = 72
    }
}
