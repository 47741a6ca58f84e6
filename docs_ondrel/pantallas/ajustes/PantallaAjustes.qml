import QtQuick
import QtQuick.Controls
import DocsOndrel.Ajustes
import DocsOndrel.Piezas
import TreboNas.Entrada
import TreboNas.Piezas
import TreboNas.Tema

// The settings section: the accounts of this computer, the person's NAS space, signing out, the
// household administration for administrators, the colour scheme, the uploads and the app.
// Messages (`aviso`) and place changes (`lugaresCambiados`) of every screen opened from here come
// out of this one.
MarcoDeAjustes {
    id: pantalla

    property AlcanceDocs alcance
    property SesionNas sesion
    // The signed-in person, as the session knows them (empty until it does).
    property var persona: sesion ? sesion.persona : ({})

    titulo: qsTr("Settings")
    cubierta: CambiandoDeCuenta {
        anchors.fill: parent
        texto: pantalla.sesion ? SelectorDeCuentas.textoCambiando(pantalla.sesion.cambiandoA) : ""
        logo: Component { LogoDocs {} }
    }

    function abrirPersonas() {
        pantalla.empujar(Qt.resolvedUrl("PantallaPersonas.qml"),
                         { alcance: pantalla.alcance, miId: pantalla.persona.id });
    }

    function abrirCarpetas() {
        pantalla.empujar(Qt.resolvedUrl("PantallaCarpetasDeLaCasa.qml"),
                         { alcance: pantalla.alcance, miId: pantalla.persona.id });
    }

    ModeloDeCuentas {
        id: cuentas
        sesion: pantalla.sesion
        onMensaje: (texto) => pantalla.aviso(texto)
    }

    TituloDeGrupo { texto: qsTr("Account") }

    GrupoDeCuentas {
        width: parent.width
        modelo: cuentas
        onCuentaTocada: (fila) => cuentas.tocar(fila)
        onAgregar: if (pantalla.sesion) pantalla.sesion.agregarCuenta()
    }

    Column {
        id: grupoDelEspacio
        width: parent.width
        visible: pantalla.alcance !== null && ReglasDePersonas.verEspacio(pantalla.persona)
        topPadding: 8

        GrupoDeFilas {
            width: parent.width
            sangria: 46

            Loader {
                width: parent.width
                // Made anew for each account, and only for those who can have a space.
                active: grupoDelEspacio.visible
                sourceComponent: FilaTuEspacio {
                    alcance: pantalla.alcance
                    onAviso: (texto) => pantalla.aviso(texto)
                    onLugaresCambiados: pantalla.lugaresCambiados()
                }
            }
        }
    }

    Column {
        width: parent.width
        topPadding: 8

        GrupoDeFilas {
            width: parent.width

            FilaRoja {
                width: parent.width
                icono: "sign-out"
                text: qsTr("Sign Out")
                onTocada: cuentas.salir()
            }
        }
    }

    Column {
        width: parent.width
        visible: ReglasDePersonas.verAdministracion(pantalla.persona)

        TituloDeGrupo { texto: qsTr("Administration") }

        GrupoDeFilas {
            width: parent.width
            sangria: 46

            FilaDeCuadro {
                width: parent.width
                icono: "users"
                titulo: qsTr("People")
                tocable: true
                detras: Component { Chevron {} }
                onTocada: pantalla.abrirPersonas()
            }
            FilaDeCuadro {
                width: parent.width
                icono: "carpeta"
                titulo: qsTr("Household Folders")
                tocable: true
                detras: Component { Chevron {} }
                onTocada: pantalla.abrirCarpetas()
            }
        }
    }

    TituloDeGrupo { texto: qsTr("Appearance") }

    GrupoDeFilas {
        width: parent.width

        Item {
            width: parent.width
            implicitHeight: temas.implicitHeight + 16

            ControlSegmentado {
                id: temas
                x: 8
                y: 8
                width: parent.width - 16
                segmentos: [qsTr("Automatic"), qsTr("Light"), qsTr("Dark")]
                actual: pantalla.alcance && pantalla.alcance.preferencias ? pantalla.alcance.preferencias.tema : 0
                Accessible.name: qsTr("Appearance")
                onElegido: (indice) => { if (pantalla.alcance) pantalla.alcance.preferencias.tema = indice }
            }
        }
    }

    TituloDeGrupo { texto: qsTr("Uploads") }

    ListaDeSubidas {
        width: parent.width
        subidas: pantalla.alcance ? pantalla.alcance.subidas : null
    }

    Column {
        width: parent.width
        topPadding: 24
        spacing: 0

        LogoDocs {
            anchors.horizontalCenter: parent.horizontalCenter
            lado: 44
        }
        Item { width: 1; height: 8 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Docs by Ondrel")
            color: Tema.grises.tinta
            font: Tema.texto.tituloChico
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Your files, at home.")
            color: Tema.grises.tintaMedia
            font.pixelSize: 14
        }
    }
}
