/*
 * Keeps the faults a test has switched on and the record of requests by path, all guarded by
 * m_mutex. The getters return copies, so no reference to guarded data leaves the lock. Request
 * threads wait on m_soltar in dormir and esperarSiColgado; limpiar and soltarTodo change the state
 * under the lock and then wake them. Once soltarTodo has run, those waits end at once until
 * reanudar is called.
 */
#include "servidor_prueba/fallas.h"

namespace prueba {

// Members are initialised in the order of their declaration, m_nasOriginal first, so the copy is
// taken before the argument is moved away.
Fallas::Fallas(QString nas)
    : m_nasOriginal(nas)
    , m_nas(std::move(nas))
{
}

// An empty path sets the delay that applies to all paths. Negative values become 0.
void Fallas::demora(int ms, const QString &ruta)
{
    std::lock_guard lock(m_mutex);
    if (ruta.isEmpty())
        m_demoraGeneral = qMax(0, ms);
    else
        m_demoras.insert(ruta, qMax(0, ms));
}

// The two delays add up: 200 ms in general and 300 ms for this path give 500.
int Fallas::demoraPara(const QString &ruta) const
{
    std::lock_guard lock(m_mutex);
    return m_demoraGeneral + m_demoras.value(ruta);
}

void Fallas::dormir(int ms)
{
    std::unique_lock lock(m_mutex);
    // The mutex is released during the wait, so other requests go on. The predicate looks only at
    // m_parando, so the wake-up from limpiar does not shorten a delay already running.
    m_soltar.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_parando; });
}

void Fallas::colgarEn(const QString &ruta)
{
    std::lock_guard lock(m_mutex);
    m_colgados.insert(ruta, true);
}

bool Fallas::esperarSiColgado(const QString &ruta)
{
    std::unique_lock lock(m_mutex);
    // The condition is tested before waiting, so a path that is not hung passes straight through.
    // After limpiar the path is gone and the result is true; after soltarTodo it is false.
    m_soltar.wait(lock, [&] { return m_parando || !m_colgados.contains(ruta); });
    return !m_parando;
}

void Fallas::forzarEstado(const QString &ruta, int estado, const QString &html)
{
    std::lock_guard lock(m_mutex);
    m_forzados.insert(ruta, {estado, html});
}

std::optional<std::pair<int, QString>> Fallas::forzadoPara(const QString &ruta) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_forzados.constFind(ruta);
    if (it == m_forzados.constEnd())
        return std::nullopt;
    return *it;
}

void Fallas::cambiarNas(const QString &nas)
{
    std::lock_guard lock(m_mutex);
    m_nas = nas;
}

QString Fallas::nas() const
{
    std::lock_guard lock(m_mutex);
    return m_nas;
}

void Fallas::cambiarNasDeSesion(const QString &nas)
{
    std::lock_guard lock(m_mutex);
    m_nasDeSesion = nas;
}

// The fallback is chosen at each call, so cambiarNas shows here too while no session NAS is set.
QString Fallas::nasDeSesion() const
{
    std::lock_guard lock(m_mutex);
    return m_nasDeSesion.isEmpty() ? m_nas : m_nasDeSesion;
}

void Fallas::forzarLlegada(const QString &llegada)
{
    std::lock_guard lock(m_mutex);
    m_llegada = llegada;
}

QString Fallas::llegadaForzada() const
{
    std::lock_guard lock(m_mutex);
    return m_llegada;
}

void Fallas::simularOtroDisco(bool si)
{
    std::lock_guard lock(m_mutex);
    m_otroDisco = si;
}

bool Fallas::otroDisco() const
{
    std::lock_guard lock(m_mutex);
    return m_otroDisco;
}

void Fallas::presentarLlave(const QString &secreto)
{
    std::lock_guard lock(m_mutex);
    m_llave = secreto;
}

void Fallas::fallarLlave(const QString &codigo)
{
    std::lock_guard lock(m_mutex);
    m_errorDeLlave = codigo;
}

std::pair<QString, QString> Fallas::llaveAutomatica() const
{
    std::lock_guard lock(m_mutex);
    return {m_llave, m_errorDeLlave};
}

// The request records and m_parando are left alone: clearing the faults neither forgets what was
// seen nor restarts a stopping server. m_corteTras can keep its value, since it is not read while
// m_cortes is 0.
void Fallas::limpiar()
{
    {
        std::lock_guard lock(m_mutex);
        m_demoraGeneral = 0;
        m_demoras.clear();
        m_colgados.clear();
        m_forzados.clear();
        m_nas = m_nasOriginal;
        m_nasDeSesion.clear();
        m_llegada.clear();
        m_otroDisco = false;
        m_llave.clear();
        m_errorDeLlave.clear();
        m_cortes = 0;
        m_comprimir = false;
    }
    m_soltar.notify_all();
}

void Fallas::soltarTodo()
{
    {
        // Set under the lock, because a thread that had just tested the predicate and was about to
        // sleep could otherwise miss the notification.
        std::lock_guard lock(m_mutex);
        m_parando = true;
    }
    m_soltar.notify_all();
}

void Fallas::reanudar()
{
    std::lock_guard lock(m_mutex);
    m_parando = false;
}

void Fallas::cortarArchivo(qint64 tras, int veces)
{
    std::lock_guard lock(m_mutex);
    m_corteTras = qMax<qint64>(0, tras);
    m_cortes = qMax(0, veces);
}

// Each call uses up one cut, so ask once per file answer. After cortarArchivo(1000, 2), two calls
// give 1000 and the third gives nullopt.
std::optional<qint64> Fallas::corteDeArchivo()
{
    std::lock_guard lock(m_mutex);
    if (m_cortes == 0)
        return std::nullopt;
    --m_cortes;
    return m_corteTras;
}

void Fallas::comprimirArchivo(bool si)
{
    std::lock_guard lock(m_mutex);
    m_comprimir = si;
}

bool Fallas::archivoComprimido() const
{
    std::lock_guard lock(m_mutex);
    return m_comprimir;
}

void Fallas::anotar(const QString &ruta, const QMap<QString, QString> &encabezados, qint64 bytes)
{
    constexpr qsizetype caminosRecordados = 10000; // a flood of made-up paths cannot grow this forever
    std::lock_guard lock(m_mutex);
    // At the limit new paths are ignored while known ones are still counted. This one test guards
    // all three maps, so they hold the same paths.
    if (!m_pedidos.contains(ruta) && m_pedidos.size() >= caminosRecordados)
        return;
    ++m_pedidos[ruta];
    m_bytes[ruta] += bytes;
    m_encabezados.insert(ruta, encabezados);
}

qint64 Fallas::bytesA(const QString &ruta) const
{
    std::lock_guard lock(m_mutex);
    return m_bytes.value(ruta);
}

int Fallas::pedidosA(const QString &ruta) const
{
    std::lock_guard lock(m_mutex);
    return m_pedidos.value(ruta);
}

QMap<QString, QString> Fallas::ultimosEncabezados(const QString &ruta) const
{
    std::lock_guard lock(m_mutex);
    return m_encabezados.value(ruta);
}

} // namespace prueba
