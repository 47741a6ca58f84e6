import QtQuick
import Capturas
import DocsOndrel.Acciones

// Moving a file: the destination picker at the top, with the places of the sample server; a
// dialog on a wide window, a sheet on a narrow one.
EscenaFilas {
    id: escena

    CuadroElegirDestino {
        parent: escena
        alcance: HogarDeMuestra.ana
        copiar: false
        origenes: ["/Familia/Informe.pdf"]
        telefono: escena.width < 700
        Component.onCompleted: Qt.callLater(abrir)
    }
}
