import QtQuick
import TreboNas.Entrada
import TreboNas.Tema
import TreboNas.Piezas

// The sign-in screen: a plain sign-in, adding an account, signing in again, or creating the first
// administrator of a new NAS, on the sign-in frame beside the app's cover. It finds the NAS by
// itself and lets the person type an address when none is found; every failure is one line under
// the form and a shake.
Item {
    id: pantalla

    property SesionNas sesion
    property PortadaDeEntrada portada
    property string nombreApp: "Docs"
    // What the screen shows and does. Screenshots and tests may hand it a made-up one.
    property QtObject estado: EstadoEntrarNas {
        sesion: pantalla.sesion
        subtituloDeLaPortada: pantalla.portada ? pantalla.portada.subtitulo : ""
    }
    // The staggered entrance of the form, 0 to 1.
    property real progreso: 0

    // The NAS address sheet over the screen.
    function abrirDireccionesDelNas() {
        cuadroDirecciones.abrir();
    }

    // Brings the form into view: on the phone door, opens the sheet that holds it.
    function mostrarFormulario() {
        marco.abrirHoja();
    }

    NumberAnimation {
        id: aparicion
        target: pantalla
        property: "progreso"
        from: 0
        to: 1
        duration: AparicionEscalonada.duracion
    }

    Component.onCompleted: {
        if (pantalla.estado)
            pantalla.estado.arrancar();
        aparicion.start();
    }

    MarcoDeEntrada {
        id: marco
        anchors.fill: parent
        nombreApp: pantalla.nombreApp
        portada: pantalla.portada
        formulario: formulario
        textoBoton: pantalla.estado && pantalla.estado.primera ? qsTr("Create account") : qsTr("Sign in with my email")
        puedeVolver: pantalla.estado ? pantalla.estado.puedeVolver && !pantalla.estado.entrando : false
        ocupado: pantalla.estado ? pantalla.estado.entrando : false
        onVolver: pantalla.estado.volver()
        onConLlave: pantalla.estado.conLlave()
    }

    FormularioEntrar {
        id: formulario
        estado: pantalla.estado
        telefono: marco.enTelefono
        progreso: Movimiento.reducido ? 1 : pantalla.progreso
        espera: pantalla.portada ? pantalla.portada.espera : null
        onCambiarDireccion: pantalla.abrirDireccionesDelNas()
    }

    Connections {
        target: pantalla.estado
        function onLlaveTerminada(mostrarFormulario) {
            if (mostrarFormulario)
                pantalla.mostrarFormulario();
        }
        function onExplicarDireccionSegura(titulo, texto, boton, direccion) {
            cuadroSeguro.titulo = titulo;
            cuadroSeguro.texto = texto;
            cuadroSeguro.boton = boton;
            cuadroSeguro.direccion = direccion;
            cuadroSeguro.abrir();
        }
    }

    CuadroDeEntrada {
        id: cuadroDirecciones
        contenido: Component {
            HojaDirecciones {
                cuadro: cuadroDirecciones
                nombreApp: pantalla.nombreApp
                estado: EstadoHojaDirecciones {
                    direcciones: pantalla.estado ? pantalla.estado.direcciones : null
                }
            }
        }
    }

    CuadroDeEntrada {
        id: cuadroSeguro

        property string titulo
        property string texto
        property string boton
        property string direccion

        contenido: Component {
            CuadroDireccionSegura {
                cuadro: cuadroSeguro
                titulo: cuadroSeguro.titulo
                explicacion: cuadroSeguro.texto
                boton: cuadroSeguro.boton
                direccion: cuadroSeguro.direccion
            }
        }
        onCerrado: (resultado) => pantalla.estado.responderDireccionSegura(resultado ? resultado : "")
    }
}
