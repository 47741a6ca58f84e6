import QtQuick
import Capturas
import DocsOndrel.Pantallas

// A read-only household folder as icons: no add button.
PantallaCarpeta {
    id: pantalla

    camino: [{ nombre: "Fotos", ruta: "/Fotos" }]
    iconos: true
    miniaturas: Muestras.miniaturas
    Component.onCompleted: pantalla.estado.mostrar(false, Muestras.entradas)
}
