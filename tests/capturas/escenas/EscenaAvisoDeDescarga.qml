import QtQuick
import Capturas
import DocsOndrel.Acciones

// A large download under way: the message with the file's name, how far it has got and Cancel,
// above the dock on a narrow window.
EscenaFilas {
    id: escena

    AvanceDeMuestra {
        id: muestra
        nombre: "Copia de seguridad.zip"
        hechos: 146
        total: 200
    }
    AvisoDeDescarga {
        parent: escena
        avance: muestra.avance
        Component.onCompleted: Qt.callLater(abrir)
    }
}
