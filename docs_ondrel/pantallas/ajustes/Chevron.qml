import QtQuick
import TreboNas.Tema

// The chevron at the end of a row that opens another screen.
Icono {
    nombre: "chevron"
    lado: 16
    color: Tema.grises.tintaSuave
}
