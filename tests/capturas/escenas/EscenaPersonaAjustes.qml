import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes
import TreboNas.Piezas
import TreboNas.Tema

// A person's screen as an administrator sees it, with made-up folders: the avatar row, the role
// choice, the household folders with their checks, the NAS space and the red row.
MarcoDeAjustes {
    titulo: "Beto Gómez"

    Item { width: 1; height: 16 }
    GrupoDeFilas {
        width: parent.width
        sangria: 66
        FilaDeCuadro {
            width: parent.width
            titulo: "Beto Gómez"
            subtitulo: "beto@example.com"
            delante: Component { InicialDePersona { texto: "Beto"; diametro: 40 } }
        }
    }
    TituloDeGrupo { texto: "Role" }
    EleccionDeRol { width: parent.width; rol: "usuario" }
    TituloDeGrupo { texto: "Household folders they see" }
    GrupoDeFilas {
        width: parent.width
        sangria: 46
        FilaDeCuadro {
            width: parent.width
            icono: "carpeta"
            titulo: "Familia"
            subtitulo: ReglasDeCarpetas.resumen(true, true, 0)
            detras: Component { CheckBox { checked: true; enabled: false } }
        }
        FilaDeCuadro {
            width: parent.width
            icono: "carpeta"
            titulo: "Fotos"
            subtitulo: "/Fotos"
            tocable: true
            detras: Component { CheckBox { checked: true } }
        }
        FilaDeCuadro {
            width: parent.width
            icono: "folder-simple-dashed"
            titulo: "Viajes"
            subtitulo: "/Público/Viajes"
            tocable: true
            detras: Component { CheckBox { checked: false } }
        }
    }
    TituloDeGrupo { texto: "NAS space" }
    GrupoDeFilas {
        width: parent.width
        FilaDeCuadro {
            width: parent.width
            icono: "espacio"
            titulo: ReglasDePersonas.conectado("/homes/beto")
            subtitulo: "/homes/beto"
            detras: Component { Button { flat: true; text: "Disconnect" } }
        }
    }
    Column {
        width: parent.width
        topPadding: 24
        GrupoDeFilas {
            width: parent.width
            FilaRoja { width: parent.width; icono: "trash"; text: "Delete Person" }
        }
    }
}
