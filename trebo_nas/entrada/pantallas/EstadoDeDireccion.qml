import QtQuick
import TreboNas.Entrada
import TreboNas.Tema

// How one address answers: a green dot when it responds, a small spinner while it is measured,
// and when it does not respond a grey dot (in the sign-in row) or the words (in the sheet's list).
Item {
    id: marca

    // Contesta as an ordinal: 0 probando, 1 si, 2 no.
    property int estado: 0
    property bool enLista: false
    // "Responding" / "Not responding", for the dots and the list.
    property string texto

    implicitWidth: estado === 2 && enLista ? palabras.implicitWidth : estado === 0 ? 12 : 8
    implicitHeight: estado === 2 && enLista ? palabras.implicitHeight : estado === 0 ? 12 : 8
    Accessible.role: Accessible.StaticText
    Accessible.name: texto
    Accessible.ignored: estado === 0

    Rectangle {
        anchors.centerIn: parent
        visible: marca.estado === 1 || (marca.estado === 2 && !marca.enLista)
        width: 8
        height: 8
        radius: 4
        color: marca.estado === 1 ? Tema.grises.exito : Tema.grises.tintaSuave
    }

    Girador {
        anchors.centerIn: parent
        visible: marca.estado === 0
        lado: 12
        grosor: 1.6
        color: Tema.grises.tintaSuave
    }

    Text {
        id: palabras
        anchors.centerIn: parent
        visible: marca.estado === 2 && marca.enLista
        text: marca.texto
        color: Tema.grises.tintaSuave
        font.pixelSize: 13
    }
}
