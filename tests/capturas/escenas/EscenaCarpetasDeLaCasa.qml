import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// The household folders of the demo household, one level below Settings: one for the whole
// household and one seen by two people.
StackView {
    initialItem: PantallaAjustes {
        alcance: HogarDeMuestra.ana
        persona: HogarDeMuestra.personaAna
        Component.onCompleted: Qt.callLater(abrirCarpetas)
    }
}
