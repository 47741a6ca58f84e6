import QtQuick
import TreboNas.Piezas
import TreboNas.Tema

// The wait indicator of the sign-in pieces: a 20-pixel spinner with a stroke of 2.
Girador {
    lado: 20
    grosor: 2
}
