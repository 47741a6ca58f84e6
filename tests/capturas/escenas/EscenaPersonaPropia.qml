import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// The administrator's own screen: the role choice can't change, with the footnote saying why;
// no row to delete oneself.
StackView {
    initialItem: PantallaPersona {
        alcance: HogarDeMuestra.ana
        persona: HogarDeMuestra.personaAna
        miId: HogarDeMuestra.personaAna.id
    }
}
