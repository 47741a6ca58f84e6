import QtQuick
import Capturas
import TreboNas.Entrada

// A made-up state of the sign-in screen: a plain sign-in with the NAS found at home. The scenes
// change what they show.
QtObject {
    property string titulo: TextosDeEntrar.tituloDeSiempre()
    property string subtitulo: Muestras.texto("subtitulo")
    property string direccion
    property string nombre
    property string correo
    property string clave
    property bool mostrarClave: false
    property bool primera: false
    property bool entrando: false
    property bool esperandoNavegador: false
    property string error
    property int fallos: 0
    property string errorNombre
    property string errorCorreo
    property string errorClave
    property bool conFilaDelNas: true
    property bool puedeVolver: false
    property QtObject direcciones: null
    property QtObject fila: QtObject {
        property string texto: TextosDeDireccion.fila(TextosDeDireccion.lugarDelNasPara("http://192.168.1.20:8091", 0))
        property int estado: 1
        property string textoDelEstado: TextosDeDireccion.responde()
    }

    signal llaveTerminada(bool mostrarFormulario)
    signal explicarDireccionSegura(string titulo, string texto, string boton, string direccion)

    function arrancar() {}
    function entrar() {}
    function conLlave() {}
    function abrirPaginaDeNuevo() {}
    function cancelarLlave() {}
    function olvideLaClave() {}
    function volver() {}
    function buscarDeNuevo() {}
    function responderDireccionSegura(direccion) {}
}
