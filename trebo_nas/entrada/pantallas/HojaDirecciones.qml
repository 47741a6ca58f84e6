import QtQuick
import TreboNas.Entrada
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas

// The NAS address sheet: every candidate address with its kind and how it answers, to pick one by
// hand, and "Other Address…" to type another one and Connect.
CuerpoDeCuadro {
    id: hoja

    // An EstadoHojaDirecciones, or any object with its properties and functions.
    property QtObject estado
    property CuadroDeEntrada cuadro: null
    property string nombreApp: "Docs"

    titulo: qsTr("Connection to the NAS")
    explicacion: qsTr("%1 picks the one that responds on its own: the home one on your Wi-Fi and the away one anywhere.").arg(nombreApp)
    botones: hoja.estado && hoja.estado.escribiendo ? botonConectar : null

    function conectar() {
        if (hoja.estado)
            hoja.estado.conectar(campo.texto);
    }

    Connections {
        target: hoja.estado
        function onCerrar() {
            if (hoja.cuadro)
                hoja.cuadro.cerrar(true);
        }
    }

    GrupoDeFilas {
        width: parent.width
        visible: filas.count > 0 || !otra.hidden
        sangria: 46

        Repeater {
            id: filas
            model: hoja.estado ? hoja.estado.filas : []

            FilaDeCuadro {
                id: fila

                required property var modelData

                width: parent ? parent.width : 0
                implicitHeight: 46
                titulo: modelData.titulo
                subtitulo: modelData.subtitulo
                tocable: true
                Accessible.selectable: true
                Accessible.selected: modelData.elegida
                delante: Component {
                    Icono {
                        nombre: fila.modelData.tipo === "casa" ? "wifi-high"
                              : fila.modelData.tipo === "tailscale" ? "share-network" : "globe"
                        lado: 20
                        color: Tema.grises.tintaMedia
                    }
                }
                detras: Component {
                    Row {
                        spacing: 12
                        EstadoDeDireccion {
                            anchors.verticalCenter: parent.verticalCenter
                            estado: fila.modelData.estado
                            texto: fila.modelData.textoDelEstado
                            enLista: true
                        }
                        Item {
                            width: 18
                            height: 18
                            anchors.verticalCenter: parent.verticalCenter
                            Icono {
                                anchors.fill: parent
                                visible: fila.modelData.elegida
                                nombre: "check"
                                peso: Icono.Gruesa
                                lado: 18
                                color: Tema.grises.acento
                            }
                        }
                    }
                }
                onTocada: hoja.estado.elegir(modelData.direccion)
            }
        }

        FilaDeCuadro {
            id: otra
            readonly property bool hidden: hoja.estado ? hoja.estado.escribiendo : true
            visible: !hidden
            width: parent ? parent.width : 0
            implicitHeight: 46
            icono: "plus"
            titulo: qsTr("Other Address…")
            tocable: true
            onTocada: hoja.estado.otraDireccion()
        }
    }

    Item {
        width: parent.width
        height: 4
        visible: campo.visible && filas.count > 0
    }

    CampoDireccion {
        id: campo
        width: parent.width
        visible: hoja.estado ? hoja.estado.escribiendo : false
        grande: false
        autoenfoque: visible
        ayuda: qsTr("It works without “http://” and without the port.")
        error: hoja.estado ? hoja.estado.error : ""
        teclaEnter: Qt.EnterKeyDone
        onEnviado: hoja.conectar()
        onVisibleChanged: if (visible) entrada.forceActiveFocus()
    }

    Component {
        id: botonConectar
        BotonesDeCuadro {
            cuadro: hoja.cuadro
            texto: qsTr("Connect")
            ocupado: hoja.estado ? hoja.estado.conectando : false
            onPrincipal: hoja.conectar()
        }
    }
}
