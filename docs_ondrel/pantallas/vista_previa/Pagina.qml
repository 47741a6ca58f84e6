import QtQuick
import DocsOndrel.Piezas
import DocsOndrel.Acciones
import DocsOndrel.VistaPrevia

// One page of the preview: what suits the entry's kind. Built when it comes into view.
Loader {
    id: pagina

    property var entrada
    property int tipo: EstadoVistaPrevia.sinVista
    property AlcanceDocs alcance: null
    property Acciones acciones: null

    asynchronous: false
    sourceComponent: tipo === EstadoVistaPrevia.imagen ? imagen
                   : tipo === EstadoVistaPrevia.pdf ? pdf
                   : tipo === EstadoVistaPrevia.medios ? medios
                   : tipo === EstadoVistaPrevia.texto ? texto : sinVista

    Component {
        id: imagen
        PaginaImagen { entrada: pagina.entrada; alcance: pagina.alcance; acciones: pagina.acciones }
    }
    Component {
        id: pdf
        PaginaPdf { entrada: pagina.entrada; alcance: pagina.alcance; acciones: pagina.acciones }
    }
    Component {
        id: medios
        PaginaMedios { entrada: pagina.entrada; alcance: pagina.alcance; acciones: pagina.acciones }
    }
    Component {
        id: texto
        PaginaTexto { entrada: pagina.entrada; alcance: pagina.alcance; acciones: pagina.acciones }
    }
    Component {
        id: sinVista
        SinVista { entrada: pagina.entrada; acciones: pagina.acciones }
    }
}
