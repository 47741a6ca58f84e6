import QtQuick
import QtQuick.Controls
import QtMultimedia
import TreboNas.Tema
import DocsOndrel.Piezas
import DocsOndrel.Acciones
import DocsOndrel.VistaPrevia

// A video or a sound, ready to play and paused: the picture (for a sound, the file's kind), then
// play/pause, the position bar and the time. A progress indicator while it loads; a filled error
// icon when the player fails; the failure with "Try Again" when the address could not be had. The
// player goes with the page. Space (given by the screen) plays and pauses; no control takes the
// keyboard from the screen on a click.
Item {
    id: pagina

    property var entrada
    property AlcanceDocs alcance: null
    property Acciones acciones: null
    readonly property alias reproductor: reproductor
    readonly property bool listo: reproductor.mediaStatus === MediaPlayer.LoadedMedia
                                  || reproductor.mediaStatus === MediaPlayer.BufferedMedia
                                  || reproductor.mediaStatus === MediaPlayer.BufferingMedia
                                  || reproductor.mediaStatus === MediaPlayer.EndOfMedia
    readonly property bool fallido: reproductor.error !== MediaPlayer.NoError
    property bool esVideo: false

    function alternar() {
        if (!listo || fallido)
            return;
        if (reproductor.playbackState === MediaPlayer.PlayingState)
            reproductor.pause();
        else
            reproductor.play();
    }

    DireccionDeArchivo {
        id: direccion
        alcance: pagina.alcance
        ruta: pagina.entrada ? pagina.entrada.ruta : ""
    }

    MediaPlayer {
        id: reproductor
        source: direccion.direccion
        videoOutput: salida
        audioOutput: AudioOutput {}
        // Paused rather than stopped once loaded, so a video shows its first picture.
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.LoadedMedia && pagina.esVideo
                    && playbackState === MediaPlayer.StoppedState)
                pause()
        }
    }

    VideoOutput {
        id: salida
        anchors.top: parent.top
        anchors.bottom: controles.top
        anchors.margins: 16
        width: parent.width - 32
        x: 16
        visible: pagina.esVideo && pagina.listo && !pagina.fallido
        fillMode: VideoOutput.PreserveAspectFit
    }
    IconoDeTipo {
        anchors.centerIn: salida
        visible: !pagina.esVideo && pagina.listo && !pagina.fallido
        entrada: pagina.entrada
        lado: 120
        sinMiniatura: true
    }
    BusyIndicator {
        anchors.centerIn: parent
        visible: !pagina.listo && !pagina.fallido && !direccion.fallida
        running: visible
    }
    EsperaOError {
        anchors.fill: parent
        visible: direccion.fallida
        error: true
        onReintentar: direccion.reintentar()
    }
    Icono {
        anchors.centerIn: parent
        visible: pagina.fallido
        nombre: "warning-circle"
        peso: Icono.Relleno
        lado: 44
        color: Tema.grises.tintaSuave
        Accessible.ignored: false
        Accessible.name: reproductor.errorString
    }

    Row {
        id: controles
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 640)
        height: 48
        spacing: 8
        visible: !direccion.fallida
        enabled: pagina.listo && !pagina.fallido
        opacity: enabled ? 1 : 0.4

        ToolButton {
            anchors.verticalCenter: parent.verticalCenter
            icon.name: reproductor.playbackState === MediaPlayer.PlayingState ? "pause" : "play"
            Accessible.name: reproductor.playbackState === MediaPlayer.PlayingState ? qsTr("Pause") : qsTr("Play")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            focusPolicy: Qt.TabFocus
            onClicked: pagina.alternar()
        }
        Slider {
            id: barra
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 48 - tiempo.width - 2 * parent.spacing
            from: 0
            to: Math.max(1, reproductor.duration)
            value: reproductor.position
            enabled: reproductor.seekable
            // Left and Right page through the files, so the bar is moved with the pointer only.
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("Position")
            onMoved: reproductor.position = value
        }
        Text {
            id: tiempo
            anchors.verticalCenter: parent.verticalCenter
            text: FormatoDeTiempo.de(reproductor.position) + " / " + FormatoDeTiempo.de(reproductor.duration)
            color: Tema.grises.tintaMedia
            font.pixelSize: 13
        }
    }
}
