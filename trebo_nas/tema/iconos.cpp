/*
 * Turns an icon's name into the character that draws it. The constructor parses the font's style
 * sheet into `m_puntos`, and `glifo` translates a role through `papeles` before looking up the
 * code there. The family names come from `fuentes`, and C++ and QML share one instance.
 */
#include "tema/iconos.h"

#include "tema/fuentes.h"
#include "tema/registro_tema.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Role on the screens → the icon font's name for it.
const QHash<QString, QString> &papeles()
{
    // The values must match names in the style sheet, or `glifo` warns and returns an empty string
    // for that role.
    static const QHash<QString, QString> tabla = {
        {u"carpeta"_s, u"folder-simple"_s},
        {u"pdf"_s, u"file-pdf"_s},
        {u"documento"_s, u"file-doc"_s},
        {u"planilla"_s, u"file-xls"_s},
        {u"presentacion"_s, u"file-ppt"_s},
        {u"imagen"_s, u"image"_s},
        {u"video"_s, u"film-strip"_s},
        {u"audio"_s, u"music-notes"_s},
        {u"comprimido"_s, u"file-zip"_s},
        {u"texto"_s, u"file-text"_s},
        {u"otro"_s, u"file"_s},
        {u"atras"_s, u"arrow-left"_s},
        {u"adelante"_s, u"arrow-right"_s},
        {u"chevron"_s, u"caret-right"_s},
        {u"cerrar"_s, u"x"_s},
        {u"huella"_s, u"fingerprint"_s},
        {u"persona"_s, u"user"_s},
        {u"correo"_s, u"envelope-simple"_s},
        {u"candado"_s, u"lock-simple"_s},
        {u"ver"_s, u"eye"_s},
        {u"ocultar"_s, u"eye-slash"_s},
        {u"marcada"_s, u"check-circle"_s},
        {u"sinMarcar"_s, u"circle"_s},
        {u"fallo"_s, u"cloud-slash"_s},
        {u"recientes"_s, u"clock"_s},
        {u"ajustes"_s, u"gear-six"_s},
        {u"casa"_s, u"house"_s},
        {u"espacio"_s, u"hard-drives"_s},
    };
    return tabla;
}

// Reads the font's style sheet: `.ph.ph-<name>:before { content: "\<hex>"; }`.
QHash<QString, char16_t> leerPuntos()
{
    QFile hoja(u":/trebo/fuentes/phosphor.css"_s);
    if (!hoja.open(QIODevice::ReadOnly)) {
        // With an empty table the program still runs, but `glifo` finds no icon.
        qCWarning(registroTema) << "no está la hoja de iconos";
        return {};
    }
    // Group 1 is the icon name without `.ph-`, group 2 the code in lower-case hex. A rule for
    // `.ph-x:before` with content `\e001` stores 0xe001 under `x`.
    static const QRegularExpression regla(uR"re(\.ph-([a-z0-9-]+):before\s*\{\s*content:\s*"\\([0-9a-f]+)")re"_s);
    QHash<QString, char16_t> puntos;
    const QString texto = QString::fromUtf8(hoja.readAll());
    for (auto it = regla.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        // A repeated name keeps its last code. The cast holds 16 bits, so codes must not exceed
        // 0xffff.
        puntos.insert(m.captured(1), static_cast<char16_t>(m.captured(2).toUInt(nullptr, 16)));
    }
    return puntos;
}

} // namespace

Iconos::Iconos()
    : QObject(QCoreApplication::instance())
    , m_puntos(leerPuntos())
{
    // Makes sure the family names are filled in before QML reads them as constants; it does
    // nothing if the startup hook already ran.
    fuentes::instalar();
}

Iconos *Iconos::instancia()
{
    static Iconos *unico = new Iconos;
    return unico;
}

Iconos *Iconos::create(QQmlEngine *, QJSEngine *)
{
    Iconos *i = instancia();
    // Without this the QML engine could delete an object that C++ still uses.
    QJSEngine::setObjectOwnership(i, QJSEngine::CppOwnership);
    return i;
}

QString Iconos::linea() const
{
    return fuentes::linea();
}

QString Iconos::gruesa() const
{
    return fuentes::gruesa();
}

QString Iconos::relleno() const
{
    return fuentes::relleno();
}

QString Iconos::glifo(const QString &nombre) const
{
    if (nombre.isEmpty())
        return {};
    // A name that is not a role passes through unchanged: `cerrar` becomes `x`, while
    // `folder-simple` stays as it is. A role wins over a font icon of the same name.
    const QString propio = papeles().value(nombre, nombre);
    const auto punto = m_puntos.constFind(propio);
    if (punto == m_puntos.cend()) {
        qCWarning(registroTema) << "no hay icono" << nombre;
        return {};
    }
    return QString(QChar(*punto));
}
