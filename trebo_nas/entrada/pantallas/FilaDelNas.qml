import QtQuick
import TreboNas.Entrada
import QtQuick.Controls
import TreboNas.Tema

// The sign-in screen's address row: which NAS address will be used and how it answers, with
// "Change" to open the address sheet.
Item {
    id: fila

    // What the row shows: an EstadoFilaDelNas, or any object with `texto`, `estado` and
    // `textoDelEstado` (and `puedeCambiar`, when "Change" may be off).
    property QtObject resumen

    signal cambiar()

    implicitWidth: 320
    implicitHeight: Math.max(36, boton.implicitHeight)

    Row {
        anchors.left: parent.left
        anchors.right: boton.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Icono {
            id: icono
            anchors.verticalCenter: parent.verticalCenter
            nombre: "hard-drives"
            lado: 17
            color: Tema.grises.tintaMedia
        }
        Text {
            id: texto
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - icono.width - marca.width - 2 * parent.spacing)
            text: fila.resumen ? fila.resumen.texto : ""
            color: Tema.grises.tintaMedia
            font.pixelSize: 14
            elide: Text.ElideRight
        }
        EstadoDeDireccion {
            id: marca
            anchors.verticalCenter: parent.verticalCenter
            estado: fila.resumen ? fila.resumen.estado : 0
            texto: fila.resumen ? fila.resumen.textoDelEstado : ""
            enLista: false
        }
    }

    Button {
        id: boton
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        flat: true
        text: qsTr("Change")
        enabled: fila.resumen && fila.resumen.puedeCambiar !== undefined ? fila.resumen.puedeCambiar : true
        onClicked: fila.cambiar()
    }
}
