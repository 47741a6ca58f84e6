import QtQuick
import DocsOndrel.Piezas
import DocsOndrel.Acciones
import DocsOndrel.VistaPrevia

// One page of the preview: what suits the entry's kind. Built when it comes into view.
Loader {
    id: pagina

    property var entrada
    property int tipo: EstadoVistaPrevia.SinVista
    property AlcanceDocs alcance: null
    property Acciones acciones: null
    property FuenteDeMiniaturas miniaturas: null

    asynchronous: false
    sourceComponent: tipo === EstadoVistaPrevia.Imagen ? imagen
                   : tipo === EstadoVistaPrevia.Pdf ? pdf
                   : tipo === EstadoVistaPrevia.Video || tipo === EstadoVistaPrevia.Audio ? medios
                   : tipo === EstadoVistaPrevia.Texto ? texto : sinVista

    Component {
        id: imagen
        PaginaImagen {
            entrada: pagina.entrada
            alcance: pagina.alcance
            acciones: pagina.acciones
            miniaturas: pagina.miniaturas
        }
    }
    Component {
        id: pdf
        PaginaPdf { entrada: pagina.entrada; alcance: pagina.alcance; acciones: pagina.acciones }
    }
    Component {
        id: medios
        PaginaMedios {
            entrada: pagina.entrada
            alcance: pagina.alcance
            acciones: pagina.acciones
            esVideo: pagina.tipo === EstadoVistaPrevia.Video
        }
    }
    Component {
        id: texto
        PaginaTexto { entrada: pagina.entrada; alcance: pagina.alcance; acciones: pagina.acciones }
    }
    Component {
        id: sinVista
        SinVista { entrada: pagina.entrada; acciones: pagina.acciones; miniaturas: pagina.miniaturas }
    }
}
