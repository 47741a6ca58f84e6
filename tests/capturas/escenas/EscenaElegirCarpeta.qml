import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// The NAS folder chooser two levels down the demo NAS (NAS, then "Público", then "Películas"):
// folders that can be added, one to enter, and the way back.
StackView {
    initialItem: PantallaElegirCarpetaDelNas {
        id: arriba
        alcance: HogarDeMuestra.ana
        Component.onCompleted: Qt.callLater(() => {
            arriba.abrir(HogarDeMuestra.publico);
            arriba.StackView.view.currentItem.abrir(HogarDeMuestra.peliculas);
        })
    }
}
