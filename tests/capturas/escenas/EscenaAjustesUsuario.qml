import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// The settings screen of a standard person with a connected NAS space: no administration group.
StackView {
    initialItem: PantallaAjustes {
        alcance: HogarDeMuestra.beto
        persona: HogarDeMuestra.personaBeto
    }
}
