import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// The settings screen of a guest: no NAS space row and no administration group.
StackView {
    initialItem: PantallaAjustes {
        alcance: HogarDeMuestra.caro
        persona: HogarDeMuestra.personaCaro
    }
}
