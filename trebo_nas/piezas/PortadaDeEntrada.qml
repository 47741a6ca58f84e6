import QtQml

// What an app shows on the cover of its sign-in screen: the showcase picture (a component with
// the properties `ancho`, `alto` and `compacta`), the two headline lines, the logo, the subtitle,
// and the wait indicator (a component with a `color` property).
QtObject {
    property Component vitrina
    property list<string> lema
    property Component logo
    property string subtitulo
    property Component espera
}
