import QtQuick
import Capturas
import QtQuick.Controls
import TreboNas.Tema
import TreboNas.Piezas
import DocsOndrel.Piezas

// The small pieces side by side: capsules, fields, the theme's buttons and controls, logos, glass,
// and the wait-or-error piece.
Rectangle {
    id: escena

    color: Tema.grises.fondoPagina

    Flickable {
        anchors.fill: parent
        contentHeight: flujo.height + 32

        Flow {
            id: flujo
            x: 16
            y: 16
            width: escena.width - 32
            spacing: 16

            Column {
                width: Math.min(358, flujo.width)
                spacing: 10

                BotonCapsula { width: parent.width; texto: Muestras.texto("entrarConCorreo") }
                BotonCapsula { width: parent.width; lleno: false; icono: "huella"; texto: Muestras.texto("conLlave") }
                BotonCapsula {
                    width: parent.width
                    enabled: false
                    reemplazo: Component { EsperaDeEntrada { color: ColoresEntrada.fondoEntrada } }
                }
                CampoPuerta {
                    width: parent.width
                    telefono: true
                    etiqueta: Muestras.texto("clave")
                    icono: "candado"
                    validador: (texto) => texto === "" ? Muestras.texto("completa") : ""
                    Component.onCompleted: validar()
                }
                CampoPuerta {
                    width: parent.width
                    etiqueta: Muestras.texto("nombre")
                    muestra: "Ana"
                    icono: "persona"
                }
            }

            Column {
                width: Math.min(358, flujo.width)
                spacing: 10

                Row {
                    spacing: 8
                    Button { highlighted: true; text: Muestras.texto("guardar") }
                    Button { text: Muestras.texto("renombrar") }
                    Button { flat: true; text: Muestras.texto("nombre") }
                }
                Row {
                    spacing: 8
                    Button { highlighted: true; enabled: false; text: Muestras.texto("guardar") }
                    RoundButton { icon.name: "plus" }
                    RoundButton { icon.name: "upload-simple"; text: Muestras.texto("guardar") }
                }
                TextField { width: parent.width; placeholderText: Muestras.texto("muestraCorreo") }
                TextField { width: parent.width; text: "ana@example.com"; focus: true }
                Row {
                    spacing: 16
                    Switch { checked: true }
                    Switch {}
                    CheckBox { checked: true }
                    CheckBox {}
                    RadioButton { checked: true }
                }
                ProgressBar { width: parent.width; value: 0.4 }
                Slider { width: parent.width; value: 0.3 }
                Row {
                    spacing: 12
                    ComboBox { model: ["Administrador", "Usuario", "Invitado"] }
                    SpinBox { value: 3 }
                }
                BusyIndicator {}
            }

            Column {
                width: Math.min(358, flujo.width)
                spacing: 10

                Row {
                    spacing: 12
                    LogoDocs { lado: 28 }
                    LogoDocs { lado: 36 }
                    LogoDocs { lado: 56; enMarco: true }
                    LogoDocs { lado: 96; enMarco: true }
                    TresHojas { width: 128; height: 128 }
                }
                Item {
                    width: parent.width
                    height: 120

                    Rectangle {
                        id: detras
                        anchors.fill: parent
                        radius: 12
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#ff7a59" }
                            GradientStop { position: 0.5; color: "#7a4dff" }
                            GradientStop { position: 1; color: "#12a594" }
                        }
                        Text { x: 20; y: 14; text: "Docs · Ondrel"; font.pixelSize: 34; font.weight: Font.Bold; color: "white" }
                    }
                    Vidrio {
                        x: 24
                        y: 44
                        width: parent.width - 48
                        height: 60
                        radio: 22
                        detras: detras

                        Row {
                            anchors.centerIn: parent
                            spacing: 28
                            Icono { nombre: "recientes"; lado: 24 }
                            Icono { nombre: "carpeta"; peso: Icono.Relleno; lado: 24; color: Tema.grises.acento }
                            Icono { nombre: "ajustes"; lado: 24 }
                        }
                    }
                }
                Row {
                    spacing: 8
                    IconoDeTipo { lado: 40; entrada: Muestras.entradas[0] }
                    IconoDeTipo { lado: 40; entrada: Muestras.entradas[3] }
                    IconoDeTipo { lado: 40; entrada: Muestras.entradas[4] }
                    IconoDeTipo { lado: 40; entrada: Muestras.entradas[6] }
                    IconoDeTipo { lado: 40; entrada: Muestras.entradas[7] }
                    IconoDeTipo { lado: 40; entrada: Muestras.entradas[8] }
                    IconoDeTipo { lado: 40; entrada: Muestras.entradas[10] }
                }
                FirmaOndrel {}
                Invitacion { width: parent.width }
            }

            EsperaOError {
                width: Math.min(358, flujo.width)
                height: 220
                error: true
            }
            EsperaOError {
                width: Math.min(358, flujo.width)
                height: 140
            }
        }
    }
}
