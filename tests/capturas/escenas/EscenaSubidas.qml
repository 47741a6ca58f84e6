import QtQuick
import Capturas
import DocsOndrel.Ajustes

// The upload list: one upload on its way, one that failed (with why, and "Try Again") and one
// that an earlier run left unfinished.
MarcoDeAjustes {
    titulo: qsTranslate("PantallaAjustes", "Settings")

    TituloDeGrupo { texto: qsTranslate("PantallaAjustes", "Uploads") }
    ListaDeSubidas {
        width: parent.width
        subidas: HogarDeMuestra.conSubidas ? HogarDeMuestra.conSubidas.subidas : null
    }
}
