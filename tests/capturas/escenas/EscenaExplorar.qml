import QtQuick
import Capturas
import DocsOndrel.Pantallas

// Browse's first screen: the person's own space and someone else's, and the household folders.
PantallaExplorar {
    alcance: null
    Component.onCompleted: lugares.mostrar([
        { ruta: "/homes/ana", nombre: "ana", tipo: "espacio" },
        { ruta: "/homes/beto", nombre: "beto", tipo: "espacio", de: "Beto" },
        { ruta: "/Familia", nombre: "Familia", tipo: "casa" },
        { ruta: "/Fotos", nombre: "Fotos", tipo: "casa" },
    ])
}
