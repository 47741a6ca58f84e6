import QtQuick
import TreboNas.Tema
import TreboNas.Piezas
import DockOndrel

// The floating dock of the narrow layout: a rounded glass bar with one icon per section and a pill
// on the selected one, which glides on springs, can be dragged along the bar with a finger or the
// mouse, and stretches and squashes at the ends. Tab gives it focus; Left/Right move the focus,
// Enter or Space chooses.
//
// Use it full width at the bottom of the window; its height is what it covers:
//
//     DockOndrel {
//         anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
//         secciones: [{ etiqueta: qsTr("Recents"), icono: "recientes", rellenoActivo: false },
//                     { etiqueta: qsTr("Browse"), icono: "carpeta" },
//                     { etiqueta: qsTr("Settings"), icono: "ajustes" }]
//         actual: 1                         // the selected section's index; -1 for none
//         onElegida: (indice) => ir(indice) // a tap, a click, Enter, or the pill dropped elsewhere
//         achique: achique                  // an AchiqueDock, also given to a SondaScrollDock
//         detras: contenido                 // what the glass blurs (optional)
//     }
//
// A section is { etiqueta, icono, iconoActivo (default icono), rellenoActivo (default true: the
// selected section shows the filled weight) }. `elegida` also comes for the selected section (a
// second tap), never for a drag dropped back on it. Screens keep their last rows clear of the dock
// with `colocacion.arriba`, the dock's top edge above the window's bottom.
Item {
    id: dock

    property var secciones: []
    property int actual: -1
    property AchiqueDock achique: null
    property Item detras: null
    // The window's bottom safe-area inset.
    property real insetInferior: 0
    // The bar behind the icons, filling it; the loaded item may read `parent.radio`.
    property Component fondo: vidrio
    property color colorPildora: Tema.vidrio.activo
    property color colorIcono: Tema.grises.tinta
    readonly property ColocacionDock colocacion: colocacionDock

    signal elegida(int indice)

    implicitHeight: colocacionDock.arriba
    implicitWidth: 390

    ColocacionDock {
        id: colocacionDock
        insetInferior: dock.insetInferior
    }

    AchicadoAnimado {
        id: achicado
        achique: dock.achique
    }

    Component {
        id: vidrio
        Vidrio {
            radio: parent ? parent.radio : 29.5
            detras: dock.detras
        }
    }

    Item {
        id: caja

        x: 21
        y: dock.height - colocacionDock.abajo - height
        width: dock.width - 42
        height: 59
        transform: Scale {
            origin.x: caja.width / 2
            origin.y: caja.height
            xScale: 1 - 0.18 * achicado.valor
            yScale: 1 - 0.18 * achicado.valor
        }

        Item {
            id: barra

            anchors.fill: parent
            transform: [
                Scale {
                    origin.x: tira.haciaDerecha ? 0 : barra.width
                    origin.y: barra.height
                    xScale: 1 + 0.025 * tira.pulso
                },
                Scale {
                    origin.x: tira.estiraDesdeIzquierda ? 0 : barra.width
                    origin.y: barra.height
                    xScale: tira.estiramientoBorde
                },
                Scale {
                    origin.x: barra.width / 2
                    origin.y: barra.height / 2
                    xScale: tira.presion
                    yScale: tira.presion
                }
            ]

            Loader {
                property real radio: 29.5
                anchors.fill: parent
                sourceComponent: dock.fondo
            }

            TiraElastica {
                id: tira

                x: 4
                y: 4
                width: barra.width - 8
                height: 51
                lugares: celdas.count
                elegido: dock.actual
                arrastrable: !(dock.achique && dock.achique.achicado)
                achique: dock.achique
                onTocado: (lugar) => dock.elegida(lugar)
                onSoltado: (lugar) => dock.elegida(lugar)
                Accessible.role: Accessible.PageTabList

                Rectangle {
                    x: tira.pildora.x
                    y: tira.pildora.y
                    width: tira.pildora.width
                    height: tira.pildora.height
                    radius: height / 2
                    visible: width > 0 && height > 0
                    color: dock.colorPildora
                    opacity: tira.opacidadPildora
                }

                Row {
                    Repeater {
                        id: celdas

                        model: dock.secciones

                        Item {
                            id: celda

                            required property var modelData
                            required property int index
                            readonly property bool activa: index === tira.elegido
                            readonly property real escala: tira.escalas.length > index ? tira.escalas[index] : 1
                            readonly property real alza: tira.alzas.length > index ? tira.alzas[index] : 0

                            width: tira.width / Math.max(1, celdas.count)
                            height: 51
                            Accessible.role: Accessible.PageTab
                            Accessible.name: modelData.etiqueta
                            Accessible.selectable: true
                            Accessible.selected: activa
                            Accessible.onPressAction: tira.tocar(index)

                            Icono {
                                anchors.centerIn: parent
                                anchors.verticalCenterOffset: -2 * celda.alza
                                lado: 26
                                scale: celda.escala * (1 + 0.1 * celda.alza)
                                color: dock.colorIcono
                                nombre: celda.activa ? (celda.modelData.iconoActivo ?? celda.modelData.icono)
                                                     : celda.modelData.icono
                                peso: celda.activa && celda.modelData.rellenoActivo !== false ? Icono.Relleno : Icono.Linea
                            }
                        }
                    }
                }

                Rectangle {
                    visible: tira.activeFocus && celdas.count > 0
                    x: tira.enfocado * tira.width / Math.max(1, celdas.count) + 2
                    y: 2
                    width: tira.width / Math.max(1, celdas.count) - 4
                    height: 47
                    radius: height / 2
                    color: "transparent"
                    border.width: 2
                    border.color: Tema.grises.acento
                }
            }
        }

        // Right after the dock changes size a tap would land where the icon used to be.
        MouseArea {
            anchors.fill: parent
            enabled: dock.achique !== null && dock.achique.cambiando
        }
    }
}
