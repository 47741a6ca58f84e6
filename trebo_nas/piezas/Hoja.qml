import QtQuick
import TreboNas.Piezas
import QtQuick.Controls
import TreboNas.Efectos
import TreboNas.Tema

// The frosted sheet of the phone door that holds the form. It is dragged by its top strip, or by
// pulling its content down past the top; letting go leaves the decision to `estado`.
Item {
    id: hoja

    property EstadoDePuerta estado
    property Item detras: null
    property string nombreApp
    property real abajo: 0
    readonly property bool tecladoVisible: Qt.inputMethod.visible
    readonly property Item caja: caja

    // Drags the sheet with the pointer, measured in the window, so the moving sheet does not
    // change the measure; letting go hands the speed to `estado`.
    component Tirador: DragHandler {
        property real anterior: 0

        target: null
        xAxis.enabled: false
        onActiveChanged: {
            if (active)
                anterior = 0;
            else
                hoja.estado.soltar(centroid.velocity.y);
        }
        onTranslationChanged: {
            if (!active)
                return;
            hoja.estado.arrastrar(translation.y - anterior);
            anterior = translation.y;
        }
    }

    Resplandor {
        anchors.fill: parent
        difusion: 20
        radio: 36
        color: Qt.rgba(0, 0, 0, 0.18 * (hoja.estado ? hoja.estado.avance : 0))
    }

    FondoBorroso {
        anchors.fill: parent
        fuente: hoja.detras
        sigma: 30
        radioArriba: 36
        radioAbajo: 0
    }

    Item {
        anchors.fill: parent
        clip: true

        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -radius
            radius: 36
            color: Qt.rgba(ColoresEntrada.panel.r, ColoresEntrada.panel.g, ColoresEntrada.panel.b,
                           ColoresEntrada.oscuro ? 0.90 : 0.92)
            border.width: 1
            border.color: ColoresEntrada.bordePanel
        }
    }

    // The whole sheet drags while its content fits and the keyboard is down; a form that needs
    // scrolling keeps its drags and the sheet moves by its top strip only.
    Tirador {
        enabled: !hoja.tecladoVisible && !desplazable.interactive
    }

    Flickable {
        id: desplazable

        anchors.fill: parent
        contentWidth: width
        contentHeight: columna.height
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: columna
            x: 28
            width: desplazable.width - 56
            topPadding: 30
            bottomPadding: 24 + (hoja.tecladoVisible ? 0 : hoja.abajo)

            Item {
                id: caja
                width: columna.width
                height: childrenRect.height
            }
            Item {
                width: 1
                height: 40
                visible: !hoja.tecladoVisible
            }
            FirmaOndrel {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !hoja.tecladoVisible
                nombreApp: hoja.nombreApp
            }
        }
    }

    // The top strip: its handle, and dragging the sheet from it.
    Item {
        width: parent.width
        height: 64

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 38
            height: 5
            radius: 3
            color: Qt.rgba(ColoresEntrada.letra.r, ColoresEntrada.letra.g, ColoresEntrada.letra.b,
                           ColoresEntrada.oscuro ? 0.28 : 0.18)
        }

        Tirador {}
    }

    Apretable {
        anchors.top: parent.top
        anchors.topMargin: 22
        anchors.right: parent.right
        anchors.rightMargin: 18

        AbstractButton {
            implicitWidth: 36
            implicitHeight: 36
            Accessible.name: qsTr("Close")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Close")
            onClicked: hoja.estado.ir(0)

            background: Rectangle {
                radius: width / 2
                color: Qt.rgba(ColoresEntrada.letra.r, ColoresEntrada.letra.g, ColoresEntrada.letra.b, 0.08)
            }
            contentItem: Icono {
                nombre: "cerrar"
                lado: 17
                color: ColoresEntrada.letraSuave
            }
        }
    }
}
