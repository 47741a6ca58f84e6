import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// A window on the page background.
T.ApplicationWindow {
    color: Tema.grises.fondoPagina
}
