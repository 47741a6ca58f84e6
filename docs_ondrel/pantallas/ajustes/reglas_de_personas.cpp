/*
 * Holds the wording and visibility rules for people as static functions without state. Roles are
 * compared as exact strings, and the texts for a role fall back to the standard one, so an unknown
 * role still gets a label and a description. The title builds on the visible name, the subtitle on
 * the role label and the connection text on the last path piece.
 */
#include "docs_ondrel/pantallas/ajustes/reglas_de_personas.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {
const QString administrador = u"administrador"_s;
const QString invitado = u"invitado"_s;
} // namespace

ReglasDePersonas *ReglasDePersonas::create(QQmlEngine *, QJSEngine *)
{
    return new ReglasDePersonas;
}

QStringList ReglasDePersonas::roles()
{
    return {administrador, u"usuario"_s, invitado};
}

QString ReglasDePersonas::rolNormal(const QString &rol)
{
    return rol == administrador || rol == invitado ? rol : u"usuario"_s;
}

QString ReglasDePersonas::etiquetaDeRol(const QString &rol)
{
    if (rol == administrador)
        return tr("Administrator");
    if (rol == invitado)
        return tr("Guest");
    return tr("Standard");
}

QString ReglasDePersonas::descripcionDeRol(const QString &rol)
{
    if (rol == administrador)
        return tr("Besides their own files, adds people and household folders.");
    if (rol == invitado)
        return tr("Only sees the household folders you give them. Can't connect a NAS space.");
    return tr("Sees their NAS space and the household folders you give them.");
}

QString ReglasDePersonas::nombreVisible(const QString &nombre, const QString &usuario)
{
    return nombre.isEmpty() ? usuario : nombre;
}

QString ReglasDePersonas::titulo(const QString &nombre, const QString &usuario, qint64 id, qint64 miId)
{
    const QString visible = nombreVisible(nombre, usuario);
    // The suffix carries its own leading space, so a translation has to keep it.
    return id == miId ? visible + tr(" (you)") : visible;
}

QString ReglasDePersonas::subtitulo(const QString &usuario, const QString &rol)
{
    // Both values are filled in by one call, so a "%2" inside the user text is not taken for a
    // placeholder.
    return u"%1 · %2"_s.arg(usuario, etiquetaDeRol(rol));
}

QString ReglasDePersonas::inicial(const QString &texto)
{
    const QString limpio = texto.trimmed();
    if (limpio.isEmpty())
        return u"?"_s;
    // Cutting at a grapheme boundary keeps a letter with its combining accent, or an emoji made of
    // several code units, in one piece. If no boundary is found the result is not positive, and
    // one code unit is taken.
    QTextBoundaryFinder letras(QTextBoundaryFinder::Grapheme, limpio);
    const qsizetype fin = letras.toNextBoundary();
    return limpio.left(fin > 0 ? fin : 1).toUpper();
}

QString ReglasDePersonas::ultimaParte(const QString &ruta)
{
    // A path written with a trailing "/" still names its folder.
    const QStringList partes = ruta.split(u'/', Qt::SkipEmptyParts);
    // "/casa/fotos/" gives "fotos"; "/" and an empty path leave no pieces and give an empty
    // string.
    return partes.isEmpty() ? QString() : partes.constLast();
}

QString ReglasDePersonas::conectado(const QString &espacio)
{
    return tr("Connected: %1").arg(ultimaParte(espacio));
}

bool ReglasDePersonas::verEspacio(const QVariantMap &persona)
{
    // The role is compared as it stands, without rolNormal: a person whose map lacks a role sees
    // the space here but not the administration group below.
    return persona.isEmpty() || persona.value(u"rol"_s).toString() != invitado;
}

bool ReglasDePersonas::verAdministracion(const QVariantMap &persona)
{
    return !persona.isEmpty() && persona.value(u"rol"_s).toString() == administrador;
}
