import QtQuick
import DocsOndrel.Pantallas

// An empty folder.
PantallaCarpeta {
    id: pantalla

    camino: [{ nombre: "Familia", ruta: "/Familia" }, { nombre: "Nueva", ruta: "/Familia/Nueva" }]
    Component.onCompleted: pantalla.estado.mostrar(true, [])
}
