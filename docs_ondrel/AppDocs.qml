import QtQuick
import DocsOndrel
import DocsOndrel.Piezas
import TreboNas.Entrada
import TreboNas.Piezas
import TreboNas.Tema

// The app root: one window whose content is the session gate: the splash while the session
// starts, the sign-in screen with this app's cover while signed out, and the signed-in app.
Window {
    id: raiz

    required property SesionNas sesion
    required property Preferencias preferencias

    title: "Docs"
    x: 10
    y: 10
    width: 1280
    height: 720
    visible: false
    color: Tema.grises.fondoPagina

    Binding {
        target: Tema
        property: "oscuro"
        value: raiz.preferencias.tema === Preferencias.Oscuro
               || raiz.preferencias.tema === Preferencias.Sistema && Tema.sistemaOscuro
    }

    Puerta {
        anchors.fill: parent
        focus: true
        sesion: raiz.sesion
        portada: portadaDocs
        logo: Component {
            LogoDocs {}
        }
        adentro: Component {
            Adentro {
                sesion: raiz.sesion
                preferencias: raiz.preferencias
            }
        }
    }

    // The cover of the sign-in screen.
    PortadaDeEntrada {
        id: portadaDocs
        vitrina: Component {
            VitrinaDocs {}
        }
        lema: [qsTr("Your files,"), qsTr("at home.")]
        logo: Component {
            LogoDocs {
                lado: 36
            }
        }
        subtitulo: qsTr("Documents, spreadsheets and everything you keep on the NAS, from any device.")
        espera: Component {
            EsperaDeEntrada {}
        }
    }
}
