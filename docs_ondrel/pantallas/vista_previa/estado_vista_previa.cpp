/*
 * Holds the entries to page through and the index of the one shown. Setting the list or the opened
 * entry both end in colocar, which looks the entry up again, so the two may arrive in either
 * order. Steps and index changes are checked against the list's size.
 */
#include "docs_ondrel/pantallas/vista_previa/estado_vista_previa.h"

#include "tema/movimiento.h"

EstadoVistaPrevia::EstadoVistaPrevia(QObject *parent)
    : QObject(parent)
{
    // The duration is computed on each read, so bindings learn of a changed motion setting only
    // through this signal.
    connect(Movimiento::instancia(), &Movimiento::reducidoChanged, this, &EstadoVistaPrevia::duracionDePasoChanged);
}

QVariantList EstadoVistaPrevia::entradasEnQml() const
{
    QVariantList lista;
    for (const Entrada &e : m_entradas)
        lista.append(QVariant::fromValue(e));
    return lista;
}

void EstadoVistaPrevia::setEntradas(const QVariantList &entradas)
{
    QList<Entrada> lista;
    // Values that do not convert to Entrada are dropped, so positions may differ from the list
    // given.
    for (const QVariant &v : entradas)
        if (v.canConvert<Entrada>())
            lista.append(v.value<Entrada>());
    setEntradas(lista);
}

void EstadoVistaPrevia::setEntradas(const QList<Entrada> &entradas)
{
    m_entradas = entradas;
    colocar();
}

void EstadoVistaPrevia::setInicial(const Entrada &inicial)
{
    m_inicial = inicial;
    colocar();
}

// The list is never empty: without files, the opened entry alone.
void EstadoVistaPrevia::colocar()
{
    if (m_entradas.isEmpty() && !m_inicial.ruta().isEmpty())
        m_entradas.append(m_inicial);
    m_indice = indiceInicial(m_entradas, m_inicial.ruta());
    Q_EMIT entradasChanged();
    // Sent even when the index stays the same, because a new list can put another entry there.
    Q_EMIT indiceChanged();
}

void EstadoVistaPrevia::setIndice(int indice)
{
    // With 3 entries, 7 becomes 2 and -1 becomes 0; an empty list gives 0.
    indice = qBound(0, indice, qMax(0, cuantas() - 1));
    if (indice == m_indice)
        return;
    m_indice = indice;
    Q_EMIT indiceChanged();
}

Entrada EstadoVistaPrevia::actual() const
{
    return entrada(m_indice);
}

Entrada EstadoVistaPrevia::entrada(int i) const
{
    // Outside the list the result is a default entry, so actual also works on an empty list.
    return i >= 0 && i < m_entradas.size() ? m_entradas[i] : Entrada();
}

int EstadoVistaPrevia::duracionDePaso() const
{
    return Movimiento::instancia()->reducido() ? 0 : duracion;
}

int EstadoVistaPrevia::destino(int paso) const
{
    const int objetivo = m_indice + paso;
    // At index 2 of 3, a step of 1 gives -1 and a step of -1 gives 1.
    return objetivo >= 0 && objetivo < cuantas() ? objetivo : -1;
}

EstadoVistaPrevia::Pagina EstadoVistaPrevia::paginaDe(const Entrada &entrada)
{
    switch (entrada.clase()) {
    case Clase::imagen:
        return Imagen;
    case Clase::pdf:
        return Pdf;
    case Clase::video:
        return Video;
    case Clase::audio:
        return Audio;
    case Clase::texto:
    case Clase::documento:
    case Clase::planilla:
    case Clase::presentacion:
        return Texto;
    default:
        return SinVista;
    }
}

int EstadoVistaPrevia::indiceInicial(const QList<Entrada> &entradas, const QString &ruta)
{
    for (qsizetype i = 0; i < entradas.size(); ++i)
        if (entradas[i].ruta() == ruta)
            return int(i);
    return 0;
}
