import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import DocsOndrel.Pantallas
import TreboNas.Tema

// The side bar of the wide layout: the app's name, Recents, the person's places in two groups
// (their own spaces, always titled, and the household folders when there are any), and Settings.
// There is no Browse row: the places take its role.
Rectangle {
    id: barra

    required property EstadoCasa estado
    required property ListaDeLugares lugares

    color: Tema.grises.tarjeta

    component Titulo: Text {
        leftPadding: 10
        topPadding: 14
        bottomPadding: 4
        color: Tema.grises.tintaSuave
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }

    Row {
        id: marca
        x: 18
        y: 18
        spacing: 10

        LogoDocs {
            lado: 28
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Docs"
            color: Tema.grises.tinta
            font.pixelSize: 18
            font.weight: Font.Bold
        }
    }

    FilaLateral {
        id: recientes
        objectName: "lateralRecientes"
        x: 8
        y: marca.y + marca.height + 16
        width: barra.width - 16
        icono: "recientes"
        texto: qsTr("Recents")
        seleccionada: barra.estado.seccion === EstadoCasa.Recientes
        onTocada: barra.estado.ir(EstadoCasa.Recientes)
    }

    Flickable {
        id: lista
        x: 8
        y: recientes.y + recientes.height + 4
        width: barra.width - 16
        height: pie.y - y - 8
        contentHeight: grupos.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        readonly property bool listos: barra.lugares.estado === ListaDeLugares.Listo

        Column {
            id: grupos
            width: lista.width

            Titulo {
                text: qsTr("Yours")
            }
            Repeater {
                model: lista.listos ? barra.lugares.suyos : []
                delegate: filaDeLugar
            }
            Titulo {
                visible: lista.listos && barra.lugares.deLaCasa.length > 0
                text: qsTr("Household")
            }
            Repeater {
                model: lista.listos ? barra.lugares.deLaCasa : []
                delegate: filaDeLugar
            }
        }
    }

    Component {
        id: filaDeLugar

        FilaLateral {
            required property var modelData
            width: lista.width
            icono: modelData.casa ? "casa" : "espacio"
            texto: modelData.nombre
            seleccionada: barra.estado.seccion === EstadoCasa.Explorar
                          && barra.estado.lugarAbierto === modelData.ruta
            onTocada: barra.estado.abrirLugar(modelData)
        }
    }

    Column {
        id: pie
        x: 8
        y: barra.height - height - 12
        width: barra.width - 16
        spacing: 8

        Rectangle {
            width: parent.width
            height: 1
            color: Tema.grises.linea
        }
        FilaLateral {
            objectName: "lateralAjustes"
            width: parent.width
            icono: "ajustes"
            texto: qsTr("Settings")
            seleccionada: barra.estado.seccion === EstadoCasa.Ajustes
            onTocada: barra.estado.ir(EstadoCasa.Ajustes)
        }
    }
}
