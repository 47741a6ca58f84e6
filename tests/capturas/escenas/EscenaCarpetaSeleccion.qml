import QtQuick
import Capturas
import DocsOndrel.Pantallas

// Selection mode with two entries chosen: the count in the title and the bar at the bottom.
PantallaCarpeta {
    id: pantalla

    camino: [{ nombre: "Familia", ruta: "/Familia" }, { nombre: "Papeles", ruta: "/Familia/Papeles" }]
    miniaturas: Muestras.miniaturas
    Component.onCompleted: pantalla.estado.mostrar(true, Muestras.entradas)

    Connections {
        target: pantalla.estado
        function onOrdenadas() {
            if (pantalla.estado.seleccionando)
                return;
            pantalla.estado.empezarAElegir();
            pantalla.estado.tocar(1);
            pantalla.estado.tocar(2);
        }
    }
}
