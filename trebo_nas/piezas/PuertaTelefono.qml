import QtQuick
import TreboNas.Piezas
import TreboNas.Tema

// The narrow sign-in layout: the cover with its two big buttons, from which a frosted sheet with
// the form slides up; the sheet can be dragged down again. "Back" (Escape) closes the sheet and
// never leaves the screen.
FocusScope {
    id: puerta

    property string nombreApp
    property PortadaDeEntrada portada
    property Item formulario
    property string textoBoton
    property bool ocupada: false
    // Safe-area insets of the window (none on the desktop).
    property real arriba: 0
    property real abajo: 0
    readonly property alias estado: estado
    readonly property real avance: estado.avance
    readonly property real altoHoja: MedidasDeEntrada.altoHoja(height)
    readonly property real altoVitrina: MedidasDeEntrada.altoVitrina(height, arriba, abajo)

    signal conLlave()

    function abrirHoja() {
        estado.ir(1);
    }

    Keys.onEscapePressed: (evento) => {
        if (estado.avance > 0)
            estado.ir(0);
        evento.accepted = true;
    }
    Keys.onBackPressed: (evento) => {
        if (estado.avance > 0)
            estado.ir(0);
        evento.accepted = true;
    }

    EstadoDePuerta {
        id: estado
        altoHoja: puerta.altoHoja
        onCerrandose: puerta.forceActiveFocus()
    }

    // Everything behind the sheet, which the sheet blurs.
    Item {
        id: fondo
        anchors.fill: parent

        Item {
            id: espacioVitrina
            y: 16 + puerta.arriba
            width: parent.width
            height: puerta.altoVitrina
            visible: puerta.altoVitrina > 0
            transform: [
                Scale {
                    origin.x: espacioVitrina.width / 2
                    origin.y: 0
                    xScale: 1 - 0.45 * puerta.avance
                    yScale: 1 - 0.45 * puerta.avance
                },
                Translate { y: -24 * puerta.avance }
            ]

            Loader {
                anchors.centerIn: parent
                active: espacioVitrina.visible
                sourceComponent: puerta.portada ? puerta.portada.vitrina : null
                onLoaded: {
                    item.compacta = true;
                    item.ancho = Qt.binding(() => espacioVitrina.width);
                    item.alto = Qt.binding(() => espacioVitrina.height);
                }
            }
        }

        Portada {
            id: cubierta
            anchors.horizontalCenter: parent.horizontalCenter
            y: puerta.height - (puerta.abajo + 98) - height
            width: Math.min(440, puerta.width)
            nombreApp: puerta.nombreApp
            datos: puerta.portada
            textoBoton: puerta.textoBoton
            ocupada: puerta.ocupada
            opacity: Math.max(0, Math.min(1, 1 - 1.8 * puerta.avance))
            enabled: puerta.avance <= 0.5
            transform: Translate { y: 40 * puerta.avance }
            onAbrir: estado.ir(1)
            onConLlave: puerta.conLlave()
        }

        FirmaOndrel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: puerta.height - (30 + puerta.abajo) - height
            visible: puerta.avance < 1
            nombreApp: puerta.nombreApp
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: puerta.avance > 0
        color: "black"
        opacity: 0.25 * puerta.avance

        TapHandler {
            onTapped: if (puerta.avance > 0.5) estado.ir(0)
        }
    }

    Hoja {
        id: hoja
        visible: puerta.avance > 0
        width: puerta.width
        height: puerta.altoHoja
        y: puerta.height - height
        transform: Translate { y: (1 - puerta.avance) * (puerta.altoHoja + 40) }
        estado: estado
        detras: fondo
        nombreApp: puerta.nombreApp
        abajo: puerta.abajo
    }

    Binding {
        target: puerta.formulario
        property: "parent"
        value: hoja.caja
        when: puerta.formulario !== null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: puerta.formulario
        property: "width"
        value: hoja.caja.width
        when: puerta.formulario !== null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: puerta.formulario
        property: "y"
        value: 0
        when: puerta.formulario !== null
        restoreMode: Binding.RestoreNone
    }
}
