import QtQuick
import Capturas
import DocsOndrel.Pantallas

// The home shell on Browse: the side bar (wide) or the sections' bar (narrow) and the places,
// the person's own space and two household folders.
Casa {
    id: casa

    alcance: null
    Component.onCompleted: {
        const lugares = [
            { ruta: "/homes/ana", nombre: "ana", tipo: "espacio" },
            { ruta: "/Familia", nombre: "Familia", tipo: "casa" },
            { ruta: "/Fotos", nombre: "Fotos", tipo: "casa" },
        ];
        casa.lugares.mostrar(lugares);
        casa.pilaVisible.currentItem.lugares.mostrar(lugares);
        casa.estado.abrirLugar({ nombre: "Familia", ruta: "/Familia" });
        casa.pilaVisible.currentItem.estado.mostrar(true, Muestras.entradas);
    }
}
