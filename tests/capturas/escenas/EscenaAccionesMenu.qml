import QtQuick
import Capturas
import DocsOndrel.Acciones

// An entry's menu: a pop-up at the pointer on a wide window, a bottom sheet on a narrow one, with
// the keys beside the options.
EscenaFilas {
    id: escena

    readonly property var entrada: Muestras.entradas[4]
    readonly property var opciones: [
        { texto: "Open", icono: "file-magnifying-glass", atajo: "Space", peligro: false },
        { texto: "Share", icono: "share-network", atajo: "", peligro: false },
        { texto: "Open in another app", icono: "arrow-square-out", atajo: "", peligro: false },
        { texto: "Download", icono: "download-simple", atajo: "", peligro: false },
        { texto: "Rename", icono: "pencil-simple", atajo: "F2", peligro: false },
        { texto: "Move", icono: "folder-simple-dashed", atajo: "", peligro: false },
        { texto: "Copy", icono: "copy", atajo: "", peligro: false },
        { texto: "Delete", icono: "trash", atajo: "Del", peligro: true }
    ]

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
