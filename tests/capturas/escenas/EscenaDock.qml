import QtQuick
import TreboNas.Tema
import DockOndrel

// The elastic dock over a list at phone width: at rest on Browse, at the bottom; above it a dock
// on Settings and one shrunk, as while a list scrolls down.
Rectangle {
    id: escena

    color: Tema.grises.fondoPagina

    ListView {
        id: lista
        anchors.fill: parent
        model: 30
        delegate: Item {
            required property int index
            width: ListView.view.width
            height: 64
            Rectangle {
                x: 16
                y: 8
                width: parent.width - 32
                height: 48
                radius: 12
                color: Tema.grises.tarjeta
                border.color: Tema.grises.linea
                Rectangle {
                    x: 12
                    y: 10
                    width: 28
                    height: 28
                    radius: 8
                    color: Qt.hsla((index * 0.07) % 1, 0.6, 0.6, 1)
                }
                Text {
                    x: 52
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Document " + (index + 1)
                    color: Tema.grises.tinta
                    font.pixelSize: 15
                }
            }
        }
    }

    readonly property var secciones: [
        { etiqueta: "Recents", icono: "recientes", rellenoActivo: false },
        { etiqueta: "Browse", icono: "carpeta" },
        { etiqueta: "Settings", icono: "ajustes" }
    ]

    AchiqueDock {
        id: achicado
        Component.onCompleted: { scrollear(30, 500) }
    }

    DockOndrel {
        width: Math.min(escena.width, 430)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        secciones: escena.secciones
        actual: 2
        detras: lista
    }

    DockOndrel {
        width: Math.min(escena.width, 430)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        secciones: escena.secciones
        actual: 0
        achique: achicado
        detras: lista
    }

    DockOndrel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        secciones: escena.secciones
        actual: 1
        detras: lista
    }
}
