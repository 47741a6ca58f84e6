/*
 * Keeps answers in a hash by key, with a list of the keys in order of arrival beside it. Saving
 * first drops the expired ones, then the oldest beyond the limit, so both must change together.
 */
#include "servidor_prueba/memoria_una_vez.h"

namespace prueba {

namespace {
constexpr qint64 vida = 24 * 3600; // seconds a key is remembered
constexpr qsizetype maximo = 4096; // keys remembered at most
} // namespace

MemoriaUnaVez::Hallazgo MemoriaUnaVez::buscar(const QString &llave, const QString &huella,
                                              Respuesta *respuesta) const
{
    const auto it = m_guardadas.constFind(llave);
    if (it == m_guardadas.constEnd())
        return Hallazgo::nueva;
    // Known key, other request: `respuesta` is left untouched.
    if (it->huella != huella)
        return Hallazgo::ajena;
    *respuesta = it->respuesta;
    return Hallazgo::repetida;
}

void MemoriaUnaVez::guardar(const QString &llave, const QString &huella, Respuesta respuesta, qint64 ahora)
{
    olvidarViejas(ahora);
    // A key saved again keeps its place, so the list never holds it twice.
    if (!m_guardadas.contains(llave))
        m_orden.append(llave);
    m_guardadas.insert(llave, {huella, std::move(respuesta), ahora});
    while (m_orden.size() > maximo)
        m_guardadas.remove(m_orden.takeFirst());
}

void MemoriaUnaVez::olvidarViejas(qint64 ahora)
{
    while (!m_orden.isEmpty() && m_guardadas.value(m_orden.first()).cuando < ahora - vida)
        m_guardadas.remove(m_orden.takeFirst());
}

} // namespace prueba
