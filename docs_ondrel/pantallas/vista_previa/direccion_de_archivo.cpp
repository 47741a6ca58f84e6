/*
 * Gets a file's address asynchronously, with a timer limiting the wait. Completion and the setters
 * lead through pedir to empezar, which starts the timer and calls pedirAhora. Each request takes a
 * new number from m_vuelta, and its answer or failure counts only while that number is still
 * current.
 */
#include "docs_ondrel/pantallas/vista_previa/direccion_de_archivo.h"

#include "docs_ondrel/pantallas/vista_previa/registro_vista_previa.h"
#include "red/plazos.h"

#include <stdexcept>

DireccionDeArchivo::DireccionDeArchivo(QObject *parent)
    : QObject(parent)
{
    m_plazo.setSingleShot(true);
    connect(&m_plazo, &QTimer::timeout, this, [this] {
        qCDebug(registroVistaPrevia) << "sin dirección: no llegó a tiempo";
        // A new number makes a late answer to the timed-out request be dropped, so it cannot undo
        // the failure.
        ++m_vuelta;
        fallar();
    });
}

void DireccionDeArchivo::componentComplete()
{
    m_completo = true;
    pedir();
}

void DireccionDeArchivo::setAlcance(AlcanceDocs *alcance)
{
    m_alcance = alcance;
    if (m_completo)
        pedir();
}

void DireccionDeArchivo::setRuta(const QString &ruta)
{
    m_ruta = ruta;
    if (m_completo)
        pedir();
}

void DireccionDeArchivo::pedir()
{
    // A path already asked for is skipped, even after it failed; reintentar leaves out that
    // comparison.
    if (!m_alcance || m_ruta.isEmpty() || m_ruta == m_pedida)
        return;
    empezar();
}

void DireccionDeArchivo::reintentar()
{
    if (!m_alcance || m_ruta.isEmpty())
        return;
    empezar();
}

void DireccionDeArchivo::empezar()
{
    m_pedida = m_ruta;
    if (m_fallida) {
        m_fallida = false;
        Q_EMIT direccionChanged();
    }
    m_plazo.start(Plazos::docs);
    pedirAhora(++m_vuelta);
}

void DireccionDeArchivo::fallar()
{
    m_plazo.stop();
    m_fallida = true;
    Q_EMIT direccionChanged();
}

QCoro::Task<void> DireccionDeArchivo::pedirAhora(int vuelta)
{
    // The object may be destroyed during the co_await; yo is then null and no member may be
    // touched.
    const QPointer<DireccionDeArchivo> yo(this);
    const QPointer<ClienteDocs> cliente = m_alcance->cliente();
    const QString ruta = m_ruta;
    QUrl direccion;
    try {
        if (!cliente)
            throw std::logic_error("sin cliente");
        if (m_lado > 0) {
            const int lado = m_lado;
            direccion = co_await cliente->direccionDeMiniatura(ruta, lado);
        } else {
            direccion = co_await cliente->direccionDelArchivo(ruta);
        }
    } catch (const std::exception &e) {
        qCDebug(registroVistaPrevia) << "sin dirección:" << e.what();
        if (yo && vuelta == m_vuelta)
            fallar();
        co_return;
    }
    if (!yo || vuelta != m_vuelta)
        co_return;
    m_plazo.stop();
    m_direccion = direccion;
    Q_EMIT direccionChanged();
}
