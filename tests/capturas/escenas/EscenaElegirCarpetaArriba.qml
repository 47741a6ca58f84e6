import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// The top of the NAS folder chooser: each reason a folder can't be added.
StackView {
    initialItem: PantallaElegirCarpetaDelNas {
        alcance: HogarDeMuestra.ana
    }
}
