import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// One household folder seen by two of the three people: where it is, renaming, the whole-household
// switch off, the people with their checks, and removing it from Docs.
StackView {
    initialItem: PantallaCarpetaDeLaCasa {
        alcance: HogarDeMuestra.ana
        carpeta: HogarDeMuestra.fotos
        miId: HogarDeMuestra.personaAna.id
    }
}
