import QtQuick
import DocsOndrel.Pantallas

// Browse with no places yet.
PantallaExplorar {
    alcance: null
    Component.onCompleted: lugares.mostrar([])
}
