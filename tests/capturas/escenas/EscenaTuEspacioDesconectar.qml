import QtQuick
import Capturas
import DocsOndrel.Ajustes
import TreboNas.Piezas

// The sheet that a tap on a connected "Your NAS Space" opens: the space, and "Disconnect".
MarcoDeAjustes {
    titulo: qsTranslate("PantallaAjustes", "Settings")

    Item { width: 1; height: 8 }
    GrupoDeFilas {
        width: parent.width
        sangria: 46
        FilaTuEspacio {
            id: fila
            width: parent.width
            alcance: HogarDeMuestra.beto
            onTocableChanged: if (tocable) tocada()
        }
    }
}
