import QtQuick
import Capturas
import DocsOndrel.Acciones

// A recent file's menu, as the Recents screen builds it: open, share, download and "Remove from
// Recents"; a pop-up at the pointer on a wide window, a bottom sheet on a narrow one.
EscenaFilas {
    id: escena

    readonly property var entrada: Muestras.entradas[3]
    readonly property var opciones: acciones.opcionesDe(entrada, false)

    AccionesDeRecientes {
        id: acciones
    }
    Loader {
        sourceComponent: escena.width >= 700 ? emergente : hoja
    }
    Component {
        id: emergente
        MenuDeOpciones {
            parent: escena
            opciones: escena.opciones
            posicion: Qt.point(escena.width * 0.45, 180)
            Component.onCompleted: Qt.callLater(abrir)
        }
    }
    Component {
        id: hoja
        HojaDeOpciones {
            parent: escena
            opciones: escena.opciones
            titulo: escena.entrada.nombre
            Component.onCompleted: Qt.callLater(abrir)
        }
    }
}
