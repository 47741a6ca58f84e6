import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// The settings screen of an administrator of the demo household: the NAS space row (not
// connected), signing out, the administration group, the colour scheme and an empty upload list.
StackView {
    initialItem: PantallaAjustes {
        alcance: HogarDeMuestra.ana
        persona: HogarDeMuestra.personaAna
    }
}
