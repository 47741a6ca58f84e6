import QtQuick
import TreboNas.Entrada
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas

// Why a passkey needs the secure address: on http passkeys do not work, so the dialog shows the
// NAS's https address (selectable, with a copy button) and offers to use it, or says whom to ask.
CuerpoDeCuadro {
    id: cuerpo

    property CuadroDeEntrada cuadro: null
    // The secure address the NAS told, or empty.
    property string direccion
    property string boton

    botones: Component {
        BotonesDeCuadro {
            cuadro: cuerpo.cuadro
            texto: cuerpo.boton
            sinCancelar: true
            onPrincipal: cuerpo.cuadro.cerrar(cuerpo.direccion)
        }
    }

    Rectangle {
        width: parent.width
        visible: cuerpo.direccion !== ""
        implicitHeight: 48
        radius: 8
        color: Tema.grises.realce
        border.width: 1
        border.color: Tema.grises.linea

        TextEdit {
            id: texto
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.right: copiar.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: cuerpo.direccion
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: Tema.grises.tinta
            selectionColor: Tema.grises.acentoSuave
            selectedTextColor: Tema.grises.tinta
            font.pixelSize: 14
            font.weight: Font.Medium
        }

        ToolButton {
            id: copiar
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            icon.name: "copy"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Copy")
            Accessible.name: qsTr("Copy")
            onClicked: Portapapeles.copiar(cuerpo.direccion)
        }
    }
}
