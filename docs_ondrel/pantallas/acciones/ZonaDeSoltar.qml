import QtQuick
import TreboNas.Tema
import DocsOndrel.Piezas
import DocsOndrel.Acciones

// Lies over a folder screen: files and folders dragged from the system onto it go to the upload
// queue of `carpeta`, folders with their tree. It takes drops only while `escribible`, and shows
// where they will land while something hovers over it.
//
//   ZonaDeSoltar { anchors.fill: parent; alcance: ...; acciones: ...; carpeta: ruta; escribible: ... }
DropArea {
    id: zona

    property AlcanceDocs alcance: null
    property Acciones acciones: null
    property string carpeta
    property bool escribible: false

    enabled: escribible && alcance !== null
    keys: ["text/uri-list"]

    onEntered: (arrastre) => {
        if (!soltar.aceptable(arrastre.urls))
            arrastre.accepted = false;
    }
    onDropped: (soltado) => {
        if (!soltado.hasUrls)
            return;
        soltar.soltar(soltado.urls, zona.carpeta);
        soltado.acceptProposedAction();
    }

    SoltarArchivos {
        id: soltar
        alcance: zona.alcance
        acciones: zona.acciones
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        visible: zona.containsDrag
        radius: 14
        color: Qt.rgba(Tema.grises.acento.r, Tema.grises.acento.g, Tema.grises.acento.b, 0.08)
        border.width: 2
        border.color: Tema.grises.acento

        Column {
            anchors.centerIn: parent
            spacing: 8

            Icono {
                anchors.horizontalCenter: parent.horizontalCenter
                nombre: "upload-simple"
                lado: 40
                color: Tema.grises.acento
            }
            Text {
                text: qsTr("Drop to upload here")
                color: Tema.grises.acento
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
        }
    }
}
