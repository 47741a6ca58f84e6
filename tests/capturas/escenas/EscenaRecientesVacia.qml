import QtQuick
import DocsOndrel.Pantallas

// Recents before any file was opened.
PantallaRecientes {
    alcance: null
}
