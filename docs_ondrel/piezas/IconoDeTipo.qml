import QtQuick
import DocsOndrel.Piezas
import TreboNas.Tema

// The tile of an entry's kind: a rounded square tinted with the kind's colour and its glyph, or,
// for images and PDFs, the file's thumbnail over it (unless `sinMiniatura` or no `miniaturas`).
Item {
    id: icono

    property var entrada
    property real lado: 40
    property bool sinMiniatura: false
    property FuenteDeMiniaturas miniaturas: null
    // False while the icon is out of the range the view wants pictures for.
    property bool pedirMiniatura: true
    // The screen's pixel ratio; a view of many icons gives it once for all.
    property real proporcion: Screen.devicePixelRatio
    readonly property int clase: entrada ? entrada.clase : Clase.Otro

    implicitWidth: lado
    implicitHeight: lado

    Rectangle {
        id: baldosa
        anchors.fill: parent
        radius: 0.22 * icono.lado
        color: AspectoDeClase.fondo(icono.clase, Tema.app)

        Icono {
            anchors.centerIn: parent
            lado: 0.52 * icono.lado
            nombre: AspectoDeClase.icono(icono.clase)
            peso: Icono.Relleno
            color: AspectoDeClase.color(icono.clase, Tema.grises)
        }
    }

    // A view releases a cell by ending its context first and deleting the item later; a thumbnail
    // still being made in between would fail loudly, so its making is called off here.
    Component.onDestruction: cargador.active = false

    Loader {
        id: cargador
        anchors.fill: parent
        active: !icono.sinMiniatura && icono.miniaturas !== null && AspectoDeClase.conMiniatura(icono.clase)
        // Made over the next frames, after the tile: a grid scrolled several rows at once makes
        // every new cell in that one frame, and the thumbnail's parts are the larger half of one.
        asynchronous: true
        sourceComponent: Miniatura {
            entrada: icono.entrada
            lado: icono.lado
            radio: baldosa.radius
            fuente: icono.miniaturas
            pedir: icono.pedirMiniatura
            proporcion: icono.proporcion
        }
    }
}
