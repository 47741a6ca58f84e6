import QtQuick
import TreboNas.Piezas
import QtQuick.Controls
import TreboNas.Tema

// The wide sign-in layout: the app's cover on the left (108 shares) and the form on a panel on the
// right (92 shares), sized to the window.
Item {
    id: mitades

    property string nombreApp
    property PortadaDeEntrada portada
    property Item formulario

    readonly property real margen: MedidasDeEntrada.margenLateral(width)
    readonly property real tamanoNombre: MedidasDeEntrada.tamanoNombre(width)
    readonly property real tamanoLema: MedidasDeEntrada.tamanoLema(width)

    // The cover.
    Item {
        id: izquierda
        width: mitades.width * 108 / 200
        height: mitades.height

        Column {
            id: arriba
            x: mitades.margen
            y: 24
            width: izquierda.width - 2 * mitades.margen

            Loader {
                sourceComponent: mitades.portada ? mitades.portada.logo : null
            }
        }

        Item {
            id: espacioVitrina
            x: mitades.margen
            y: arriba.y + arriba.height
            width: arriba.width
            height: Math.max(0, abajo.y - 20 - y)

            Loader {
                anchors.centerIn: parent
                active: espacioVitrina.height > 24
                sourceComponent: mitades.portada ? mitades.portada.vitrina : null
                onLoaded: {
                    item.compacta = false;
                    item.ancho = Qt.binding(() => espacioVitrina.width);
                    item.alto = Qt.binding(() => espacioVitrina.height - 24);
                }
            }
        }

        Column {
            id: abajo
            x: mitades.margen
            y: izquierda.height - 32 - height
            width: arriba.width

            Text {
                width: parent.width
                text: mitades.nombreApp
                color: ColoresEntrada.letra
                font.pixelSize: mitades.tamanoNombre
                font.weight: Font.Bold
                font.letterSpacing: -0.035 * mitades.tamanoNombre
                lineHeight: 1
                Accessible.role: Accessible.Heading
            }
            Item { width: 1; height: 12 }
            Repeater {
                model: mitades.portada ? mitades.portada.lema : []
                Text {
                    required property string modelData
                    required property int index
                    width: abajo.width
                    text: modelData
                    wrapMode: Text.Wrap
                    color: index === 0 ? ColoresEntrada.letraLema : ColoresEntrada.letraSuave
                    font.pixelSize: mitades.tamanoLema
                    font.weight: Font.Light
                    font.letterSpacing: -0.02 * mitades.tamanoLema
                    lineHeight: 1.2
                }
            }
            Item { width: 1; height: 28 }
            Invitacion {
                width: parent.width
                nombreApp: mitades.nombreApp
            }
        }
    }

    // The form on its panel.
    Rectangle {
        id: derecha
        x: izquierda.width
        width: mitades.width - izquierda.width
        height: mitades.height
        color: ColoresEntrada.panel

        Rectangle {
            width: 1
            height: parent.height
            color: ColoresEntrada.bordePanel
        }

        Flickable {
            id: desplazable
            x: mitades.margen
            y: 32
            width: derecha.width - 2 * mitades.margen
            height: firma.y - 20 - y
            contentWidth: width
            contentHeight: Math.max(height, caja.height)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            // A column at most 416 wide and at least 450 high, centred, with the form at its top.
            Item {
                id: caja
                width: Math.min(416, desplazable.width)
                height: Math.max(450, mitades.formulario ? mitades.formulario.implicitHeight : 0)
                x: (desplazable.width - width) / 2
                y: Math.max(0, (desplazable.height - height) / 2)
            }
        }

        FirmaOndrel {
            id: firma
            anchors.horizontalCenter: parent.horizontalCenter
            y: derecha.height - 28 - height
            nombreApp: mitades.nombreApp
        }
    }

    Binding {
        target: mitades.formulario
        property: "parent"
        value: caja
        when: mitades.formulario !== null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: mitades.formulario
        property: "width"
        value: caja.width
        when: mitades.formulario !== null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: mitades.formulario
        property: "y"
        value: 0
        when: mitades.formulario !== null
        restoreMode: Binding.RestoreNone
    }
}
