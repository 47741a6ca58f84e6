import QtQuick
import Capturas

// The app's start-up splash.
Loader {
    source: "qrc:/qt/qml/DocsOndrel/Espera.qml"
}
