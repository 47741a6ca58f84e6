import QtQuick
import QtQuick.Controls
import Capturas
import DocsOndrel.Ajustes
import TreboNas.Tema

// The settings screen before the session knows the person: the accounts, the NAS space row,
// signing out, the colour scheme, an empty upload list and the app's lines.
StackView {
    initialItem: PantallaAjustes {}
}
