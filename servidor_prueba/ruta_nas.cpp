/*
 * Turns text into a list of checked path pieces and works on that list instead of on strings.
 * Outside text enters through desde, which refuses the whole path if one piece is bad; texto joins
 * the pieces again. The other operations return changed copies.
 */
#include "servidor_prueba/ruta_nas.h"

namespace prueba {

namespace {
constexpr int largoMaximo = 4096;
constexpr int piezaMaxima = 255;
} // namespace

bool RutaNas::piezaValida(const QString &pieza)
{
    if (pieza.isEmpty() || pieza == QLatin1String(".") || pieza == QLatin1String("..")
        || pieza.size() > piezaMaxima)
        return false;
    for (const QChar c : pieza) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

std::optional<RutaNas> RutaNas::desde(const QString &texto)
{
    if (!texto.startsWith(QLatin1Char('/')) || texto.size() > largoMaximo)
        return std::nullopt;
    RutaNas ruta;
    if (texto == QLatin1String("/"))
        return ruta;
    QString cuerpo = texto.mid(1);
    // One final slash is forgiven: "/a/" equals "/a". "/a//" still leaves an empty piece and is
    // refused.
    if (cuerpo.endsWith(QLatin1Char('/')))
        cuerpo.chop(1);
    for (const QString &pieza : cuerpo.split(QLatin1Char('/'))) {
        if (!piezaValida(pieza))
            return std::nullopt;
        ruta.m_piezas.append(pieza);
    }
    return ruta;
}

bool RutaNas::nombreValido(const QString &nombre)
{
    // Stricter than piezaValida: existing hidden names can be addressed, but not created.
    return piezaValida(nombre) && !nombre.startsWith(QLatin1Char('.')) && nombre.trimmed() == nombre;
}

QString RutaNas::texto() const
{
    return QLatin1Char('/') + m_piezas.join(QLatin1Char('/'));
}

QString RutaNas::nombre() const
{
    return m_piezas.isEmpty() ? QString() : m_piezas.last();
}

RutaNas RutaNas::padre() const
{
    RutaNas ruta = *this;
    if (!ruta.m_piezas.isEmpty())
        ruta.m_piezas.removeLast();
    return ruta;
}

RutaNas RutaNas::hija(const QString &nombre) const
{
    RutaNas ruta = *this;
    ruta.m_piezas.append(nombre);
    return ruta;
}

bool RutaNas::dentroDe(const RutaNas &otra) const
{
    if (otra.m_piezas.size() > m_piezas.size())
        return false;
    // Comparing whole pieces keeps "/homes/beto2" out of "/homes/beto", which a string prefix test
    // would let in.
    for (qsizetype i = 0; i < otra.m_piezas.size(); ++i) {
        if (m_piezas.at(i) != otra.m_piezas.at(i))
            return false;
    }
    return true;
}

RutaNas RutaNas::cambiarBase(const RutaNas &de, const RutaNas &a) const
{
    RutaNas ruta = a;
    // Skips as many pieces as `de` has without comparing them, so the caller must know that
    // dentroDe(de) holds. "/a/b/c" from "/a" to "/x" gives "/x/b/c".
    ruta.m_piezas.append(m_piezas.mid(de.m_piezas.size()));
    return ruta;
}

} // namespace prueba
