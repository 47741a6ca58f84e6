import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// The circular wait indicator in the accent colour.
T.BusyIndicator {
    id: control

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    padding: 6

    contentItem: Girador {
        lado: 36
        grosor: 3.5
        color: Tema.grises.acento
        visible: control.running
    }
}
