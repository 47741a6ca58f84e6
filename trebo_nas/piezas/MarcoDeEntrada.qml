import QtQuick
import TreboNas.Piezas
import QtQuick.Controls
import QtQuick.Shapes
import TreboNas.Tema

// The sign-in frame: the page with its soft gradient and, on windows 1024 wide or more, the cover
// beside the form (`DosMitades`); narrower, the phone door with its sliding sheet. The form is one
// item that moves between the two layouts, so what was typed survives a resize.
Item {
    id: marco

    property string nombreApp: "Docs"
    property PortadaDeEntrada portada
    property Item formulario
    property string textoBoton
    // Whether the screen offers to go back (the "Cancel" corner button of the phone door).
    property bool puedeVolver: false
    // A sign-in is running: the cover's buttons wait.
    property bool ocupado: false
    readonly property bool enTelefono: MedidasDeEntrada.enTelefono(width)

    signal volver()
    signal conLlave()

    // The passkey attempt left a message under the form: show the sheet so it can be read.
    function abrirHoja() {
        if (cargador.item && enTelefono)
            cargador.item.abrirHoja();
    }

    Rectangle {
        anchors.fill: parent
        color: ColoresEntrada.fondoEntrada
    }

    Shape {
        id: degrade

        readonly property point centro: MedidasDeEntrada.centroDelFondo(marco.width)

        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: degrade.centro.x * marco.width
                centerY: degrade.centro.y * marco.height
                centerRadius: MedidasDeEntrada.radioDelFondo(marco.width) * Math.min(marco.width, marco.height)
                focalX: centerX
                focalY: centerY
                GradientStop { position: 0; color: ColoresEntrada.rosa }
                GradientStop { position: 0.45; color: ColoresEntrada.medioDelFondo }
                GradientStop { position: 1; color: ColoresEntrada.fondoEntrada }
            }
            startX: 0
            startY: 0
            PathLine { x: marco.width; y: 0 }
            PathLine { x: marco.width; y: marco.height }
            PathLine { x: 0; y: marco.height }
            PathLine { x: 0; y: 0 }
        }
    }

    Loader {
        id: cargador
        anchors.fill: parent
        focus: true
        sourceComponent: marco.enTelefono ? telefono : ancho
    }

    Component {
        id: ancho
        DosMitades {
            nombreApp: marco.nombreApp
            portada: marco.portada
            formulario: marco.formulario
        }
    }

    Component {
        id: telefono
        PuertaTelefono {
            focus: true
            nombreApp: marco.nombreApp
            portada: marco.portada
            formulario: marco.formulario
            textoBoton: marco.textoBoton
            ocupada: marco.ocupado
            onConLlave: marco.conLlave()
        }
    }

    Button {
        id: cancelar
        visible: marco.enTelefono && marco.puedeVolver
        x: 8
        y: 8
        flat: true
        text: qsTr("Cancel")
        font.pixelSize: 16
        font.weight: Font.Medium
        contentItem: Text {
            text: cancelar.text
            font: cancelar.font
            color: ColoresEntrada.letra
        }
        onClicked: marco.volver()
    }
}
