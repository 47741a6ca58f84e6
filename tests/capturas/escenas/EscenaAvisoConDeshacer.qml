import QtQuick
import TreboNas.Tema
import DocsOndrel.Acciones
import DockOndrel

// A change's message with Undo: above the dock on a narrow window, at the bottom on a wide one.
Rectangle {
    id: escena

    color: Tema.grises.fondoPagina

    DockOndrel {
        visible: escena.width < 700
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        secciones: [{ etiqueta: "Recents", icono: "recientes", rellenoActivo: false },
                    { etiqueta: "Browse", icono: "carpeta" },
                    { etiqueta: "Settings", icono: "ajustes" }]
        actual: 1
    }
    Aviso {
        parent: escena
        texto: qsTranslate("Acciones", "Renamed")
        deshacer: true
        duracion: 10000
        Component.onCompleted: Qt.callLater(abrir)
    }
}
