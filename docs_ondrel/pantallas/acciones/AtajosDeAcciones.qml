import QtQuick
import DocsOndrel.Acciones

// The keys of a folder screen, as on a desktop: Delete deletes the selection (after asking), F2
// renames the one selected entry, Ctrl+Shift+N makes a folder, Ctrl+U uploads, Space opens the
// preview of the selected file. They act while the screen is shown (`enabled`).
//
//   AtajosDeAcciones {
//       acciones: ...; carpeta: ruta; escribible: ...
//       seleccion: [entradas]          // what the keys act on, in order
//       onVistaPrevia: (entrada) => open(entrada)
//   }
Item {
    id: atajos

    property Acciones acciones: null
    property string carpeta
    property bool escribible: false
    property var seleccion: []

    signal vistaPrevia(var entrada)

    Shortcut {
        sequences: [StandardKey.Delete]
        enabled: atajos.enabled && atajos.escribible && atajos.seleccion.length > 0
        onActivated: atajos.acciones.eliminar(atajos.seleccion)
    }
    Shortcut {
        sequence: "F2"
        enabled: atajos.enabled && atajos.escribible && atajos.seleccion.length === 1
        onActivated: atajos.acciones.renombrar(atajos.seleccion[0])
    }
    Shortcut {
        sequence: "Ctrl+Shift+N"
        enabled: atajos.enabled && atajos.escribible && atajos.carpeta !== ""
        onActivated: atajos.acciones.carpetaNueva(atajos.carpeta)
    }
    Shortcut {
        sequence: "Ctrl+U"
        enabled: atajos.enabled && atajos.escribible && atajos.carpeta !== ""
        onActivated: atajos.acciones.subirArchivos(atajos.carpeta)
    }
    Shortcut {
        sequence: "Space"
        enabled: atajos.enabled && atajos.seleccion.length === 1 && !atajos.seleccion[0].carpeta
        onActivated: atajos.vistaPrevia(atajos.seleccion[0])
    }
}
