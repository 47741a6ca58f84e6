import QtQuick
import DocsOndrel.Piezas
import TreboNas.Tema

// One entry as a list row: the selection mark (in selection mode), the kind tile with its
// thumbnail, the name without its extension over the detail line, and a chevron for folders.
Tocable {
    id: fila

    property var entrada
    property bool seleccionando: false
    // Where the entry is, shown before its details (the Recents screen gives the parent folder).
    property string donde
    property FuenteDeMiniaturas miniaturas: null
    readonly property string detalle: entrada ? Formato.detalleConLugar(donde, entrada) : ""

    radio: 8
    implicitHeight: Math.max(icono.height, textos.implicitHeight) + 14
    Accessible.name: entrada ? entrada.nombre : ""
    Accessible.description: detalle

    Row {
        x: 12
        width: fila.width - 24
        height: fila.height
        spacing: 0

        MarcaDeSeleccion {
            id: marca
            anchors.verticalCenter: parent.verticalCenter
            visible: fila.seleccionando
            marcada: fila.seleccionada
        }
        Item {
            width: marca.visible ? 12 : 0
            height: 1
        }
        IconoDeTipo {
            id: icono
            anchors.verticalCenter: parent.verticalCenter
            lado: 40
            entrada: fila.entrada
            miniaturas: fila.miniaturas
        }
        Item {
            width: 12
            height: 1
        }
        Column {
            id: textos
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (marca.visible ? marca.width + 12 : 0) - icono.width - 12
                   - (chevron.visible ? chevron.width + 8 : 0)
            spacing: 2

            Text {
                objectName: "nombre"
                width: parent.width
                text: fila.entrada ? fila.entrada.nombreSinExtension : ""
                color: Tema.grises.tinta
                font.pixelSize: 15
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "detalle"
                width: parent.width
                visible: fila.detalle !== ""
                text: fila.detalle
                color: Tema.grises.tintaMedia
                font.pixelSize: 13
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Item {
            width: chevron.visible ? 8 : 0
            height: 1
        }
        Icono {
            id: chevron
            objectName: "chevron"
            anchors.verticalCenter: parent.verticalCenter
            visible: fila.entrada && fila.entrada.carpeta && !fila.seleccionando
            nombre: "chevron"
            lado: 16
            color: Tema.grises.tintaSuave
        }
    }
}
