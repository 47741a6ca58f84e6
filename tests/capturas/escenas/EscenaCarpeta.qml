import QtQuick
import Capturas
import DocsOndrel.Pantallas

// A folder as a list, three steps down from its place, in a folder the person may change.
PantallaCarpeta {
    id: pantalla

    camino: [
        { nombre: Muestras.texto("espacio"), ruta: "/homes/ana" },
        { nombre: "Fotos", ruta: "/homes/ana/Fotos" },
        { nombre: "Viajes", ruta: "/homes/ana/Fotos/Viajes" },
        { nombre: "2024", ruta: "/homes/ana/Fotos/Viajes/2024" },
    ]
    miniaturas: Muestras.miniaturas
    Component.onCompleted: pantalla.estado.mostrar(true, Muestras.entradas)
}
