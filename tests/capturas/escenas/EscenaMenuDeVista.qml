import QtQuick
import Capturas
import DocsOndrel.Pantallas

// The view and sort menu open over a folder: the current view and order checked, the order with
// the arrow of its direction.
EscenaFilas {
    id: escena

    BotonVista {
        id: boton
        x: escena.width - width - 16
        y: 8
        preferencias: HogarDeMuestra.ana.preferencias
        Component.onCompleted: Qt.callLater(boton.clicked)
    }
}
