import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// A guest's screen: the guest role chosen, and no NAS space group.
StackView {
    initialItem: PantallaPersona {
        alcance: HogarDeMuestra.ana
        persona: HogarDeMuestra.personaCaro
        miId: HogarDeMuestra.personaAna.id
    }
}
