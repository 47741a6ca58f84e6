import QtQuick
import DocsOndrel.Pantallas

// Browse when the places could not be had: the failure and "Try Again".
PantallaExplorar {
    alcance: null
    Component.onCompleted: lugares.mostrarFallo()
}
