import QtQuick
import TreboNas.Piezas
import QtQuick.Controls

// A text field that never shows a scroll bar, however long its text: the field of the app theme,
// whose single line scrolls with the cursor.
TextField {
}
