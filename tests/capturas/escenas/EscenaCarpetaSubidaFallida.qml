import QtQuick
import Capturas
import DocsOndrel.Pantallas

// A folder with uploads into it, one on its way and one that failed: the strip under the header
// says so, with its bar and "Try Again" wholly inside it.
PantallaCarpeta {
    id: pantalla

    camino: [{ nombre: "Familia", ruta: "/Familia" }]
    alcance: HogarDeMuestra.conSubidas
    miniaturas: Muestras.miniaturas
    Component.onCompleted: pantalla.estado.mostrar(true, Muestras.entradas)
}
