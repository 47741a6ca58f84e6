import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import DocsOndrel.Pantallas
import DocsOndrel.Acciones
import TreboNas.Tema

// One folder of the documents service: the header with the breadcrumb and the folder's buttons,
// the progress of uploads into it, and its entries as a list or icons in the person's order.
// Selection mode picks several entries for the bar at the bottom. Keyboard: Enter opens,
// arrows move, Backspace or Alt+Left goes back, F5 reloads, Ctrl+A selects all while selecting,
// Escape leaves selection mode.
FocusScope {
    id: pantalla

    // The steps from the place down to this folder, each `nombre` and `ruta`; never empty.
    required property var camino
    property AlcanceDocs alcance
    property FuenteDeMiniaturas miniaturas: null
    property var casa: null
    readonly property Acciones acciones: accionesDeCarpeta
    property real margenInferior: 0
    // Icons or the list, as the person chose.
    property bool iconos: alcance !== null && alcance.preferencias.vista === Preferencias.Iconos
    readonly property var paso: camino[camino.length - 1]
    readonly property EstadoCarpeta estado: estadoCarpeta

    // Run after each completed change made through the actions.
    function alCambiar() {
        estadoCarpeta.alCambiar();
    }

    // What the keys act on: the chosen entries while selecting, else the current one.
    readonly property var seleccion: {
        estadoCarpeta.cuantasElegidas; // read again on every change of the selection or the list
        if (estadoCarpeta.seleccionando)
            return estadoCarpeta.elegidasEnOrden();
        return cuerpo.actual >= 0 && cuerpo.actual < estadoCarpeta.modelo.cuantas ? [estadoCarpeta.entradaEn(cuerpo.actual)] : [];
    }

    // The view's currently shown stack, or none when the screen is not on one (tests).
    readonly property StackView pila: StackView.view

    function abrir(fila) {
        // A double click opens once: the second click finds this screen already leaving.
        const saliendo = StackView.status === StackView.Deactivating || StackView.status === StackView.Inactive;
        if (!estadoCarpeta.tocar(fila) || !pantalla.casa || saliendo)
            return;
        const entrada = estadoCarpeta.entradaEn(fila);
        if (entrada.carpeta)
            pantalla.casa.abrirCarpeta(pantalla.pila, pantalla.camino.concat([{ nombre: entrada.nombre, ruta: entrada.ruta }]));
        else
            pantalla.casa.abrirArchivo(estadoCarpeta.abrirArchivo(fila));
    }

    // Opens an entry by its path, as the actions give it back; the list may have changed since.
    function abrirEntrada(entrada) {
        for (let fila = 0; fila < estadoCarpeta.modelo.cuantas; ++fila) {
            if (estadoCarpeta.entradaEn(fila).ruta === entrada.ruta) {
                pantalla.abrir(fila);
                return;
            }
        }
    }

    function menu(fila, posicion) {
        if (estadoCarpeta.seleccionando) {
            estadoCarpeta.tocar(fila);
            return;
        }
        // The rows give a point of the window; the actions take one of this screen.
        const punto = posicion === undefined ? undefined : pantalla.mapFromItem(null, posicion.x, posicion.y);
        accionesDeCarpeta.mostrarMenu(estadoCarpeta.entradaEn(fila), estadoCarpeta.escribible, punto);
    }

    function volverA(paso) {
        if (pantalla.pila)
            pantalla.pila.pop(pantalla.pila.get(pantalla.pila.depth - pantalla.camino.length + paso));
    }

    function volver() {
        if (pantalla.pila && pantalla.pila.depth > 1)
            pantalla.pila.pop();
    }

    StackView.onActivated: forceActiveFocus()
    Keys.onPressed: (evento) => {
        if (evento.key === Qt.Key_F5) {
            estadoCarpeta.cargar();
        } else if (evento.key === Qt.Key_Backspace || evento.key === Qt.Key_Left && evento.modifiers & Qt.AltModifier) {
            pantalla.volver();
        } else if (evento.matches(StandardKey.SelectAll) && estadoCarpeta.seleccionando) {
            estadoCarpeta.elegirTodas();
        } else if (evento.key === Qt.Key_Escape && estadoCarpeta.seleccionando) {
            estadoCarpeta.terminarDeElegir();
        } else if ((evento.key === Qt.Key_Return || evento.key === Qt.Key_Enter) && cuerpo.actual >= 0) {
            pantalla.abrir(cuerpo.actual);
        } else if (evento.key === Qt.Key_Menu && cuerpo.actual >= 0) {
            pantalla.menu(cuerpo.actual, undefined);
        } else {
            return;
        }
        evento.accepted = true;
    }

    EstadoCarpeta {
        id: estadoCarpeta
        alcance: pantalla.alcance
        ruta: pantalla.paso.ruta
    }
    Acciones {
        id: accionesDeCarpeta
        alcance: pantalla.alcance
        contexto: pantalla
        onAlCambiar: pantalla.alCambiar()
        onAbrir: (entrada) => pantalla.abrirEntrada(entrada)
    }
    AtajosDeAcciones {
        enabled: pantalla.visible && pantalla.StackView.status === StackView.Active
        acciones: accionesDeCarpeta
        carpeta: pantalla.paso.ruta
        escribible: estadoCarpeta.escribible
        seleccion: pantalla.seleccion
        onVistaPrevia: (entrada) => pantalla.abrirEntrada(entrada)
    }

    Rectangle {
        anchors.fill: parent
        color: Tema.grises.fondoPagina
    }

    CabeceraDocs {
        id: cabecera
        objectName: "cabecera"
        width: parent.width
        titulo: estadoCarpeta.seleccionando ? estadoCarpeta.tituloDeSeleccion : pantalla.paso.nombre
        puedeVolver: pantalla.pila !== null && pantalla.pila.depth > 1
        onVolver: pantalla.volver()
        migas: pantalla.camino.map((paso, i) => i === pantalla.camino.length - 1
            ? { texto: paso.nombre }
            : { texto: paso.nombre, alTocar: () => pantalla.volverA(i) })

        Button {
            objectName: "listo"
            visible: estadoCarpeta.seleccionando
            flat: true
            text: qsTr("Done")
            onClicked: estadoCarpeta.terminarDeElegir()
        }
        BotonAgregar {
            objectName: "agregar"
            visible: !estadoCarpeta.seleccionando && estadoCarpeta.escribible
            onCarpetaNueva: accionesDeCarpeta.carpetaNueva(pantalla.paso.ruta)
            onSubirArchivos: accionesDeCarpeta.subirArchivos(pantalla.paso.ruta)
        }
        BotonVista {
            objectName: "vistaYOrden"
            visible: !estadoCarpeta.seleccionando && pantalla.alcance !== null
            preferencias: pantalla.alcance ? pantalla.alcance.preferencias : null
            onVistaCambiada: cuerpo.forceActiveFocus()
        }
        Button {
            objectName: "seleccionar"
            visible: !estadoCarpeta.seleccionando && estadoCarpeta.modelo.cuantas > 0
            flat: true
            text: qsTr("Select")
            onClicked: estadoCarpeta.empezarAElegir()
        }
    }

    AvanceDeSubidas {
        id: avance
        objectName: "avanceDeSubidas"
        y: cabecera.height
        width: parent.width
        subidas: pantalla.alcance ? pantalla.alcance.subidas : null
        carpeta: pantalla.paso.ruta
    }

    CuerpoDeCarpeta {
        id: cuerpo
        y: avance.y + avance.height
        width: parent.width
        height: (seleccion.visible ? seleccion.y : parent.height) - y
        focus: true
        estado: estadoCarpeta
        iconos: pantalla.iconos
        miniaturas: pantalla.miniaturas
        margenInferior: seleccion.visible ? 0 : pantalla.margenInferior
        onAbrir: (fila) => pantalla.abrir(fila)
        onMenu: (fila, posicion) => pantalla.menu(fila, posicion)
    }

    BarraDeSeleccion {
        id: seleccion
        visible: estadoCarpeta.seleccionando
        y: parent.height - height - pantalla.margenInferior
        width: parent.width
        estado: estadoCarpeta
        onCompartir: accionesDeCarpeta.compartir(estadoCarpeta.elegidasEnOrden())
        onMover: accionesDeCarpeta.moverOCopiar(estadoCarpeta.elegidasEnOrden(), false)
        onCopiar: accionesDeCarpeta.moverOCopiar(estadoCarpeta.elegidasEnOrden(), true)
        onEliminar: accionesDeCarpeta.eliminar(estadoCarpeta.elegidasEnOrden())
    }

    ZonaDeSoltar {
        anchors.fill: cuerpo
        alcance: pantalla.alcance
        acciones: accionesDeCarpeta
        carpeta: pantalla.paso.ruta
        escribible: estadoCarpeta.escribible
    }
}
