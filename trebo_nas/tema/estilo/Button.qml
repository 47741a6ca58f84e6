import QtQuick
import QtQuick.Templates as T
import TreboNas.Tema

// Three buttons of the app theme: filled (`highlighted`), text (`flat`) and outlined (neither).
// A screen gives a filled button another background with `Estilo.fondo` (and `Estilo.fondoApagado`
// while disabled). `icon.name` names an icon of the icon font.
T.Button {
    id: control

    readonly property bool lleno: highlighted
    readonly property bool plano: flat && !highlighted
    readonly property color tinta: !enabled ? (lleno && !control.Estilo.conFondoApagado
                                               ? Qt.rgba(Tema.grises.tinta.r, Tema.grises.tinta.g, Tema.grises.tinta.b, 0.38)
                                               : lleno ? Tema.app.sobrePrimario : Tema.grises.tintaSuave)
                                   : lleno ? Tema.app.sobrePrimario
                                   : plano ? Tema.grises.acento : Tema.grises.tinta

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    leftPadding: plano ? 12 : 18
    rightPadding: plano ? 12 : 18
    topPadding: 0
    bottomPadding: 0
    spacing: 8
    icon.width: 18
    icon.height: 18
    font.pixelSize: 14
    font.weight: Font.DemiBold

    contentItem: Item {
        implicitWidth: (icono.visible ? icono.implicitWidth + control.spacing : 0)
                       + (etiqueta.visible ? etiqueta.implicitWidth : 0)
        implicitHeight: Math.max(icono.implicitHeight, etiqueta.implicitHeight)

        Row {
            anchors.centerIn: parent
            spacing: control.spacing

            Icono {
                id: icono
                anchors.verticalCenter: parent.verticalCenter
                visible: control.icon.name !== ""
                nombre: control.icon.name
                lado: control.icon.width
                color: control.tinta
            }
            Text {
                id: etiqueta
                anchors.verticalCenter: parent.verticalCenter
                visible: control.text !== ""
                width: Math.min(implicitWidth, control.availableWidth
                                - (icono.visible ? icono.width + control.spacing : 0))
                text: control.text
                font: control.font
                color: control.tinta
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        implicitWidth: control.lleno ? 88 : 64
        implicitHeight: 40
        radius: 6
        color: !control.lleno ? "transparent"
             : control.enabled ? (control.Estilo.conFondo ? control.Estilo.fondo : Tema.app.primario)
             : control.Estilo.conFondoApagado ? control.Estilo.fondoApagado
             : Qt.rgba(Tema.grises.tinta.r, Tema.grises.tinta.g, Tema.grises.tinta.b, 0.12)
        border.width: control.lleno || control.plano ? 0 : 1
        border.color: control.enabled ? Tema.grises.borde : Tema.grises.linea

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.tinta
            opacity: control.down ? 0.10 : control.hovered || control.visualFocus ? 0.08 : 0
        }
    }
}
