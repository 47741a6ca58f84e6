import QtQuick
import TreboNas.Tema

// One icon of the icon font, named by its role or by the font's name, in one of three weights,
// centred in a square of side `lado`.
Item {
    id: icono

    enum Peso { Linea, Gruesa, Relleno }

    property string nombre
    property int peso: Icono.Linea
    property real lado: 20
    property color color: Tema.grises.tinta

    implicitWidth: lado
    implicitHeight: lado
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        color: icono.color
        text: Iconos.glifo(icono.nombre)
        font.family: icono.peso === Icono.Relleno ? Iconos.relleno
                   : icono.peso === Icono.Gruesa ? Iconos.gruesa : Iconos.linea
        font.pixelSize: icono.lado
        renderType: Text.QtRendering
    }
}
