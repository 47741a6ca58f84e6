import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// A standard person's screen as the administrator sees it: the role choice, the household folders
// with their checks, the connected NAS space and deleting them.
StackView {
    initialItem: PantallaPersona {
        alcance: HogarDeMuestra.ana
        persona: HogarDeMuestra.personaBeto
        miId: HogarDeMuestra.personaAna.id
    }
}
