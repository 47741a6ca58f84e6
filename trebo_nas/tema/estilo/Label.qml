import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// Body text: Inter 14 in the main ink.
T.Label {
    color: enabled ? Tema.grises.tinta : Tema.grises.tintaSuave
    linkColor: Tema.grises.acento
}
