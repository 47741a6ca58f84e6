/*
 * Keeps the listing of one folder, its sorted view and the selection. cargar() starts a request,
 * recibir() stores the answer and prunes the selection, and ordenar() sorts on the thread pool
 * before handing the result to the model. Rows passed in by callers therefore refer to the model's
 * order, not to that of the stored listing. Arrived uploads lead to a new load, while a changed
 * order only sorts again. Both coroutines check after waiting that the object still exists.
 */
#include "docs_ondrel/pantallas/estado_carpeta.h"

#include "docs_ondrel/pantallas/apertura.h"
#include "docs_ondrel/pantallas/registro_pantallas_docs.h"

#include <QCoro/QCoroFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

EstadoCarpeta::EstadoCarpeta(QObject *parent) : QObject(parent), m_modelo(new ModeloDeEntradas(this)) {}

void EstadoCarpeta::setAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    disconnect(m_llegadas);
    disconnect(m_preferencias);
    m_alcance = alcance;
    if (m_alcance) {
        m_llegadas = connect(m_alcance->subidas(), &Subidas::llegada, this, [this](const QString &carpeta) {
            if (carpeta == m_ruta)
                cargar();
        });
        if (m_alcance->preferencias())
            m_preferencias = connect(m_alcance->preferencias(), &Preferencias::cambiado, this,
                                     &EstadoCarpeta::alOrdenCambiado);
    }
    Q_EMIT alcanceCambio();
    // Scope and path may be set in either order; loading starts with whichever comes second.
    if (!m_ruta.isEmpty())
        cargar();
}

void EstadoCarpeta::setRuta(const QString &ruta)
{
    if (m_ruta == ruta)
        return;
    m_ruta = ruta;
    Q_EMIT rutaCambio();
    if (m_alcance)
        cargar();
}

EstadoCarpeta::Estado EstadoCarpeta::estado() const
{
    // An error counts only while there is no listing at all, so a failed reload does not replace a
    // listing with the failure state.
    if (!m_contenido)
        return m_error ? fallo : esperando;
    // The listing has arrived but its first sort has not finished. Without this test the still
    // empty model would pass for an empty folder.
    if (!m_mostrada)
        return esperando;
    return m_modelo->entradas().isEmpty() ? vacia : lista;
}

QString EstadoCarpeta::tituloDeSeleccion() const
{
    if (m_elegidas.isEmpty())
        return tr("Select items");
    return tr("%n selected", nullptr, int(m_elegidas.size()));
}

bool EstadoCarpeta::puedeCompartir() const
{
    if (m_elegidas.isEmpty())
        return false;
    // One chosen folder is enough to rule out sharing.
    for (const Entrada &entrada : m_modelo->entradas())
        if (entrada.carpeta() && m_elegidas.contains(entrada.ruta()))
            return false;
    return true;
}

void EstadoCarpeta::cargar()
{
    if (!m_alcance || m_ruta.isEmpty())
        return;
    // A counter rather than a flag, because loads can overlap; pedir() takes one off for each
    // answer, failed or not.
    ++m_pedidos;
    Q_EMIT cambio();
    pedir(this, m_alcance->cliente(), m_ruta);
}

// Loads may overlap; each answer replaces the listing when it arrives, so the last one wins.
QCoro::Task<> EstadoCarpeta::pedir(QPointer<EstadoCarpeta> estado, QPointer<ClienteDocs> cliente, QString ruta)
{
    // A client that is already gone leaves this empty as an exception does, so both end as a
    // failed load.
    std::optional<Contenido> contenido;
    try {
        if (cliente)
            contenido = co_await cliente->carpeta(ruta);
    } catch (const std::exception &error) {
        qCDebug(registroPantallasDocs) << "Docs: no se pudo:" << error.what();
    }
    // The object may have been destroyed during the wait, which is why it is held through a
    // QPointer and the path by value.
    if (!estado)
        co_return;
    --estado->m_pedidos;
    if (contenido) {
        estado->recibir(*contenido);
        co_return;
    }
    // A failed reload keeps what is shown.
    estado->m_error = true;
    Q_EMIT estado->cambio();
}

namespace {

// Freeing a hundred thousand entries takes longer than a frame: a large replaced listing is let
// go on the thread pool. Entries still shared with what is shown only lose a reference there.
constexpr qsizetype muchas = 1000;

template<typename T>
void soltarAparte(T valor)
{
    // The assignment releases the contents inside the pool's thread; the lambda is mutable to
    // allow it.
    QThreadPool::globalInstance()->start([valor = std::move(valor)]() mutable { valor = T(); });
}

} // namespace

void EstadoCarpeta::recibir(const Contenido &contenido)
{
    // The old listing is moved from here and given its new value right after, so nothing may read
    // it in between.
    if (m_contenido && m_contenido->entradas().size() >= muchas)
        soltarAparte(std::move(*m_contenido));
    m_contenido = contenido;
    m_error = false;
    // Chosen paths that are no longer listed are dropped: with a and b chosen, a new listing of b
    // and c leaves only b.
    if (!m_elegidas.isEmpty()) {
        QSet<QString> quedan;
        for (const Entrada &entrada : contenido.entradas())
            if (m_elegidas.contains(entrada.ruta()))
                quedan.insert(entrada.ruta());
        m_elegidas = std::move(quedan);
    }
    Q_EMIT cambio();
    ordenarDeNuevo();
}

void EstadoCarpeta::mostrar(bool escribible, const QVariantList &entradas)
{
    QList<Entrada> lista;
    lista.reserve(entradas.size());
    for (const QVariant &entrada : entradas)
        lista.append(entrada.value<Entrada>());
    // Takes the same way as an answer from the server, so the entries are pruned and sorted alike.
    // It needs no scope: the order is then by name, ascending.
    recibir(Contenido(escribible, lista));
}

void EstadoCarpeta::alOrdenCambiado()
{
    // The preferences also change when a file is opened (recent files): sort only for a new order.
    const Preferencias *preferencias = m_alcance ? m_alcance->preferencias() : nullptr;
    if (!preferencias || !m_contenido)
        return;
    // `m_ordenUsado` is the order of the last sort started, finished or not, so the same order is
    // not sorted twice.
    if (m_ordenUsado == std::pair<int, bool>(preferencias->orden(), preferencias->creciente()))
        return;
    ordenarDeNuevo();
}

void EstadoCarpeta::ordenarDeNuevo()
{
    if (!m_contenido)
        return;
    const Preferencias *preferencias = m_alcance ? m_alcance->preferencias() : nullptr;
    const int orden = preferencias ? preferencias->orden() : Preferencias::nombre;
    const bool creciente = preferencias ? preferencias->creciente() : true;
    m_ordenUsado = {orden, creciente};
    // Each sort gets the next turn number. If sort 1 ends after sort 2 has started, its 1 no
    // longer matches the current 2 and its result is dropped.
    ordenar(this, m_contenido->entradas(), orden, creciente, ++m_turnoDeOrden);
}

// Sorting a large folder takes longer than a frame: it runs on the thread pool, and only the
// newest sort is shown.
QCoro::Task<> EstadoCarpeta::ordenar(QPointer<EstadoCarpeta> estado, QList<Entrada> entradas, int orden,
                                     bool creciente, int turno)
{
    // The work captures only values, never the object, since it runs on another thread and may
    // outlive it.
    QFuture<QList<Entrada>> trabajo = QtConcurrent::run([entradas = std::move(entradas), orden, creciente] {
        return Preferencias::ordenadas(entradas, Preferencias::Orden(orden), creciente);
    });
    QList<Entrada> ordenadas = co_await trabajo;
    if (!estado || estado->m_turnoDeOrden != turno)
        co_return;
    // The selection is read now, not when the sort began, so choices made meanwhile are marked.
    // poner() hands back the replaced entries, which are let go apart when there are many.
    QList<Entrada> reemplazadas = estado->m_modelo->poner(std::move(ordenadas), estado->m_elegidas);
    if (reemplazadas.size() >= muchas)
        soltarAparte(std::move(reemplazadas));
    estado->m_mostrada = true;
    Q_EMIT estado->cambio();
    Q_EMIT estado->ordenadas();
}

bool EstadoCarpeta::tocar(int fila)
{
    // A row can be out of range when the model has changed since the caller read it; it is
    // ignored.
    if (fila < 0 || fila >= m_modelo->rowCount())
        return false;
    // True tells the caller that the tap was not used for choosing; while choosing, the answer is
    // false.
    if (!m_seleccionando)
        return true;
    QSet<QString> elegidas = m_elegidas;
    const QString ruta = m_modelo->entradas().at(fila).ruta();
    // remove() says whether the path was there, so one call both clears a chosen entry and detects
    // one to add.
    if (!elegidas.remove(ruta))
        elegidas.insert(ruta);
    ponerElegidas(std::move(elegidas));
    return false;
}

void EstadoCarpeta::empezarAElegir()
{
    m_seleccionando = true;
    ponerElegidas({});
}

void EstadoCarpeta::terminarDeElegir()
{
    m_seleccionando = false;
    ponerElegidas({});
}

void EstadoCarpeta::elegirTodas()
{
    if (!m_seleccionando)
        return;
    QSet<QString> todas;
    todas.reserve(m_modelo->rowCount());
    for (const Entrada &entrada : m_modelo->entradas())
        todas.insert(entrada.ruta());
    ponerElegidas(std::move(todas));
}

void EstadoCarpeta::alCambiar()
{
    // The selection ends first, so it is cleared at once instead of waiting for the new listing.
    terminarDeElegir();
    cargar();
}

void EstadoCarpeta::ponerElegidas(QSet<QString> elegidas)
{
    // Set and model marks change together here. recibir() alone replaces the set directly, and its
    // marks follow when the sort reaches the model.
    m_elegidas = std::move(elegidas);
    m_modelo->marcar(m_elegidas);
    Q_EMIT cambio();
}

Entrada EstadoCarpeta::entradaEn(int fila) const
{
    if (fila < 0 || fila >= m_modelo->rowCount())
        return {};
    return m_modelo->entradas().at(fila);
}

QVariantList EstadoCarpeta::elegidasEnOrden() const
{
    // Goes through the model because a QSet has no order of its own; the result follows the rows
    // as shown.
    QVariantList elegidas;
    for (const Entrada &entrada : m_modelo->entradas())
        if (m_elegidas.contains(entrada.ruta()))
            elegidas.append(QVariant::fromValue(entrada));
    return elegidas;
}

QVariantMap EstadoCarpeta::abrirArchivo(int fila)
{
    if (fila < 0 || fila >= m_modelo->rowCount())
        return {};
    // Passes the sorted entries, so the preview pages in the order seen on screen.
    return apertura::abrirArchivo(m_alcance, m_modelo->entradas(), m_modelo->entradas().at(fila));
}
