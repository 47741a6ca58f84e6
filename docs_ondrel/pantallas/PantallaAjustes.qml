import QtQuick
import QtQuick.Controls
import DocsOndrel.Piezas
import TreboNas.Entrada
import TreboNas.Piezas
import TreboNas.Tema

// The Settings section's first screen: who is signed in on which NAS, the accounts to switch
// between or add, and signing out.
Rectangle {
    id: adentro

    property SesionNas sesion
    property AlcanceDocs alcance

    color: Tema.grises.fondoPagina

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(height, columna.implicitHeight + 96)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: columna
            width: Math.min(460, adentro.width - 40)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(48, (parent.height - implicitHeight) / 2)
            spacing: 8

            LogoDocs {
                anchors.horizontalCenter: parent.horizontalCenter
                lado: 56
            }
            Item { width: 1; height: 8 }
            Text {
                width: parent.width
                text: cuentas.personaActiva
                color: Tema.grises.tinta
                font.pixelSize: 22
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
            }
            Text {
                width: parent.width
                text: cuentas.nasActivo
                color: Tema.grises.tintaSuave
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
            }
            Item { width: 1; height: 20 }
            Text {
                leftPadding: 8
                text: qsTr("Account")
                color: Tema.grises.tintaSuave
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            GrupoDeCuentas {
                width: parent.width
                modelo: ModeloDeCuentas {
                    id: cuentas
                    sesion: adentro.sesion
                    onMensaje: (texto) => aviso.mostrar(texto)
                }
                onCuentaTocada: (fila) => cuentas.tocar(fila)
                onAgregar: adentro.sesion.agregarCuenta()
            }
            Item { width: 1; height: 8 }
            GrupoDeFilas {
                width: parent.width

                FilaDeCuadro {
                    width: parent ? parent.width : 0
                    icono: "sign-out"
                    titulo: qsTr("Sign Out")
                    tocable: true
                    onTocada: cuentas.salir()
                }
            }
        }
    }

    // A transient message at the bottom, gone after three seconds.
    Rectangle {
        id: aviso

        function mostrar(texto) {
            palabras.text = texto;
            visible = true;
            reloj.restart();
        }

        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(parent.width - 32, palabras.implicitWidth + 32)
        height: palabras.implicitHeight + 24
        radius: 10
        color: Tema.grises.tinta

        Text {
            id: palabras
            anchors.centerIn: parent
            width: Math.min(implicitWidth, adentro.width - 64)
            color: Tema.grises.fondoPagina
            font.pixelSize: 14
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        Timer {
            id: reloj
            interval: 3000
            onTriggered: aviso.visible = false
        }
    }
}
