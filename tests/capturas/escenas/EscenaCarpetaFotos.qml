import QtQuick
import Capturas
import DocsOndrel.Pantallas

// A photo folder as icons, its thumbnails drawn: upright, wide and very wide pictures cropped to
// their tiles, and a damaged one left as the plain image tile.
PantallaCarpeta {
    id: pantalla

    camino: [{ nombre: "Fotos", ruta: "/Fotos" }]
    iconos: true
    miniaturas: Muestras.miniaturas
    Component.onCompleted: pantalla.estado.mostrar(false, Muestras.fotos)
}
