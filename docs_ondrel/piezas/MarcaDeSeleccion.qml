import QtQuick
import DocsOndrel.Piezas
import TreboNas.Tema

// The selection mark of an entry: an empty ring, or a filled check in the brand colour.
Icono {
    property bool marcada: false

    lado: 22
    nombre: marcada ? "marcada" : "sinMarcar"
    peso: marcada ? Icono.Relleno : Icono.Linea
    color: marcada ? Tema.app.marca : Tema.grises.tintaSuave
}
