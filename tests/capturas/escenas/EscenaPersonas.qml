import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes

// The people of the demo household as their administrator sees them, one level below Settings.
StackView {
    id: pila
    initialItem: PantallaAjustes {
        alcance: HogarDeMuestra.ana
        persona: HogarDeMuestra.personaAna
        Component.onCompleted: Qt.callLater(abrirPersonas)
    }
}
