import QtQuick
import Capturas
import DocsOndrel.Acciones

// Copying a picture and a folder into the household's folder: its subfolders, the one being
// copied not offered, and "Copy Here".
EscenaFilas {
    id: escena

    CuadroElegirDestino {
        id: cuadro
        parent: escena
        alcance: HogarDeMuestra.ana
        copiar: true
        origenes: ["/Fotos/Playa.jpg", "/Familia/Muchas notas"]
        telefono: escena.width < 700
        Component.onCompleted: {
            cuadro.estado.entrar("/Familia", "Familia");
            Qt.callLater(abrir);
        }
    }
}
