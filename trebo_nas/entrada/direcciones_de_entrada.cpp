/*
 * Collects candidate addresses for signing in, measures them through the session's buscador and
 * settles on one. arrancar fills m_conocidas from the session's stored data, or turns to a network
 * search when that yields nothing. Measurements land in m_estados and m_llegadas, keyed by the
 * address text, and elegirSola reads them to set m_elegida. buscarSegura follows the measuring
 * because it needs a home address that has answered. Background tasks report through avisar, and
 * each checks that this object still exists before touching it after a wait.
 */
#include "entrada/direcciones_de_entrada.h"

#include "entrada/buscador_del_nas.h"
#include "entrada/sesion_nas.h"

#include <algorithm>
#include <vector>

DireccionesDeEntrada::DireccionesDeEntrada(SesionNas *sesion, QObject *parent)
    : QObject(parent)
    , m_sesion(sesion)
{
}

QCoro::Task<> DireccionesDeEntrada::arrancar()
{
    QPointer<DireccionesDeEntrada> yo(this);
    const QPointer<SesionNas> sesion = m_sesion;
    if (!sesion)
        co_return;

    std::optional<QUrl> servidor;
    if (const auto texto = sesion->servidor(); texto && !texto->isEmpty()) {
        const QUrl url(*texto, QUrl::TolerantMode);
        if (url.isValid())
            servidor = url;
    }

    const DireccionesGuardadas guardadas = co_await sesion->direccionesGuardadas();
    if (!yo)
        co_return;
    std::optional<QUrl> ultima;
    // A stored set that does not include the session's server is left out whole, its preference
    // too. Without a known server the set is taken as it is.
    if (!servidor || guardadas.incluye(*servidor)) {
        m_preferencia = guardadas.preferencia;
        ultima = guardadas.ultima;
        for (const auto &guardada : {guardadas.casa, guardadas.afuera, guardadas.ultima}) {
            if (guardada)
                agregar(*guardada);
        }
    }
    // A QUrl can be valid and still have no host: a bare word parses as a relative path. Such a
    // server is neither added nor chosen.
    const bool servidorConHost = servidor && !servidor->host().isEmpty();
    if (servidorConHost)
        agregar(*servidor);

    if (m_conocidas.isEmpty()) {
        co_await buscarEnLaRed();
        co_return;
    }
    // A provisional choice to show while measuring: the last address used, else the server, else
    // the first candidate in sign-in order.
    m_elegida = ultima ? ultima : servidorConHost ? servidor : std::optional<QUrl>(m_conocidas.first());
    m_buscando = false;
    avisar();

    co_await medirTodas();
    if (!yo)
        co_return;
    elegirSola();
    buscarSegura();
}

QCoro::Task<> DireccionesDeEntrada::buscarDeNuevo()
{
    if (m_fija)
        co_return;
    QPointer<DireccionesDeEntrada> yo(this);
    if (m_conocidas.isEmpty()) {
        co_await buscarEnLaRed();
        co_return;
    }
    co_await medirTodas();
    if (!yo)
        co_return;
    elegirSola();
    buscarSegura();
}

QCoro::Task<DireccionEscrita> DireccionesDeEntrada::usarEscrita(QString escrita)
{
    QPointer<DireccionesDeEntrada> yo(this);
    const QPointer<SesionNas> sesion = m_sesion;
    const QList<QUrl> candidatas = interpretarDireccion(escrita);
    if (candidatas.isEmpty() || !sesion)
        co_return DireccionEscrita::invalida;

    const std::optional<QUrl> contesto = co_await sesion->buscador().laQueContesta(candidatas);
    // Without this object nothing can be added or chosen, but the caller still learns whether an
    // address answered.
    if (!yo)
        co_return contesto ? DireccionEscrita::lista : DireccionEscrita::noContesta;
    if (!contesto)
        co_return DireccionEscrita::noContesta;

    agregar(*contesto);
    // The address has just answered, so its state is set directly. medirLlegada then adds only how
    // it was reached; medirUna would put the state back to probando.
    m_estados.insert(textoDeDireccion(*contesto), Contesta::si);
    m_elegida = contesto;
    m_aMano = true;
    avisar();
    medirLlegada(*contesto);
    buscarSegura();
    co_return DireccionEscrita::lista;
}

void DireccionesDeEntrada::usar(const QUrl &direccion)
{
    if (m_fija)
        return;
    agregar(direccion);
    m_elegida = direccion;
    avisar();
    // The measurement only records its result. The choice can move the next time elegirSola runs,
    // as m_aMano is left alone.
    medirUna(direccion);
}

void DireccionesDeEntrada::elegirAMano(const QUrl &direccion)
{
    if (m_fija)
        return;
    agregar(direccion);
    m_elegida = direccion;
    // No measurement starts here, so an address not seen before stays probando until one is made.
    m_aMano = true;
    avisar();
}

void DireccionesDeEntrada::cerrar()
{
    m_cerrada = true;
}

void DireccionesDeEntrada::fijar(bool fija)
{
    if (fija == m_fija)
        return;
    m_fija = fija;
    avisar();
    // Measurements that finished while the choice was fixed could not move it, so the choice is
    // made again now.
    if (!m_fija)
        elegirSola();
}

Contesta DireccionesDeEntrada::estadoDe(const QUrl &direccion) const
{
    return m_estados.value(textoDeDireccion(direccion), Contesta::probando);
}

std::optional<Llegada> DireccionesDeEntrada::llegadaDe(const QUrl &direccion) const
{
    // Empty both for an address never measured and for one whose measurement gave no reach.
    return m_llegadas.value(textoDeDireccion(direccion));
}

int DireccionesDeEntrada::llegadaDeParaQml(const QUrl &direccion) const
{
    const auto llegada = llegadaDe(direccion);
    return llegada ? static_cast<int>(*llegada) : -1;
}

std::optional<QUrl> DireccionesDeEntrada::conCandado() const
{
    // The list is kept in sign-in order, so this is the best-ranked https address and not the
    // oldest.
    for (const QUrl &direccion : m_conocidas) {
        if (direccion.scheme() == QLatin1String("https"))
            return direccion;
    }
    return std::nullopt;
}

// Encryption outweighs the kind of network outside the home: https over the internet (2) comes
// before http over Tailscale (3). At home the scheme makes no difference.
int DireccionesDeEntrada::rangoDeEntrada(const QUrl &direccion)
{
    const bool segura = direccion.scheme() == QLatin1String("https");
    switch (modoDeConexion(direccion)) {
    case ModoConexion::casa:
        return 0;
    case ModoConexion::privada:
        return segura ? 1 : 3;
    case ModoConexion::internet:
        return segura ? 2 : 4;
    }
    // Reached only for a value outside the enumeration, which then sorts last.
    return 4;
}

bool DireccionesDeEntrada::agregar(const QUrl &direccion)
{
    if (direccion.host().isEmpty())
        return false;
    const QString texto = textoDeDireccion(direccion);
    // Duplicates are judged by the same text that keys m_estados and m_llegadas, so each candidate
    // has one set of results.
    for (const QUrl &conocida : std::as_const(m_conocidas)) {
        if (textoDeDireccion(conocida) == texto)
            return false;
    }
    m_conocidas.append(direccion);
    // The stable sort keeps equal ranks in order of arrival: adding ranks 2, 0 and then another 2
    // gives 0, 2, 2 with the older 2 first. m_elegida holds an address, not a position, so sorting
    // does not disturb it.
    std::stable_sort(m_conocidas.begin(), m_conocidas.end(),
                     [](const QUrl &a, const QUrl &b) { return rangoDeEntrada(a) < rangoDeEntrada(b); });
    return true;
}

QCoro::Task<> DireccionesDeEntrada::medirUna(QUrl direccion)
{
    QPointer<DireccionesDeEntrada> yo(this);
    const QPointer<SesionNas> sesion = m_sesion;
    if (!sesion)
        co_return;
    const QString texto = textoDeDireccion(direccion);
    m_estados.insert(texto, Contesta::probando);
    avisar();
    const RespuestaDeSalud respuesta = co_await sesion->buscador().medir(direccion);
    if (!yo)
        co_return;
    m_estados.insert(texto, respuesta.contesto ? Contesta::si : Contesta::no);
    // Stored also when there was no answer, so a reach from an earlier measurement does not
    // linger.
    m_llegadas.insert(texto, respuesta.llegada);
    avisar();
}

QCoro::Task<> DireccionesDeEntrada::medirLlegada(QUrl direccion)
{
    QPointer<DireccionesDeEntrada> yo(this);
    const QPointer<SesionNas> sesion = m_sesion;
    if (!sesion)
        co_return;
    const RespuestaDeSalud respuesta = co_await sesion->buscador().medir(direccion);
    if (!yo)
        co_return;
    // The state is left alone: callers have already set it to si, and a miss here does not take
    // that back.
    m_llegadas.insert(textoDeDireccion(direccion), respuesta.llegada);
    avisar();
}

QCoro::Task<> DireccionesDeEntrada::medirTodas()
{
    QPointer<DireccionesDeEntrada> yo(this);
    // Refreshed before measuring, because elegirSola compares these with the home address
    // afterwards.
    if (m_sesion)
        m_propias = m_sesion->buscador().propias();
    std::vector<QCoro::Task<>> medidas;
    // Each task starts as it is created, so they run side by side: waits of 1, 2 and 5 seconds
    // take about 5, not 8. The loop walks a copy because medirUna emits cambio at once, and a
    // listener could add an address.
    for (const QUrl &direccion : QList<QUrl>(m_conocidas))
        medidas.push_back(medirUna(direccion));
    for (auto &medida : medidas)
        co_await medida;
}

void DireccionesDeEntrada::elegirSola()
{
    if (m_aMano || m_fija || m_conocidas.isEmpty())
        return;
    const QUrl servidor = m_elegida.value_or(m_conocidas.first());
    const ParDeDirecciones par = direccionesParaElegir(servidor, m_conocidas);
    const auto contesto = [this](const std::optional<QUrl> &direccion) {
        return direccion && estadoDe(*direccion) == Contesta::si;
    };

    std::optional<QUrl> elegida;
    switch (m_preferencia) {
    case PreferenciaDireccion::afuera:
        // A fixed preference does not ask whether the address answered; the other one is used only
        // when the preferred one is missing.
        elegida = par.afuera ? par.afuera : par.casa;
        break;
    case PreferenciaDireccion::casa:
        elegida = par.casa ? par.casa : par.afuera;
        break;
    case PreferenciaDireccion::automatica:
        // A home address reached through Tailscale counts only if this device's network resembles
        // the home one; an unknown reach counts as not Tailscale. If the away address does not
        // answer either, the loop below can still pick that home address, since it asks only for
        // an answer.
        if (contesto(par.casa)
            && (llegadaDe(*par.casa) != Llegada::tailscale || redParecidaALaDeCasa(*par.casa, m_propias))) {
            elegida = par.casa;
        } else if (contesto(par.afuera)) {
            elegida = par.afuera;
        } else {
            for (const QUrl &direccion : std::as_const(m_conocidas)) {
                if (estadoDe(direccion) == Contesta::si) {
                    elegida = direccion;
                    break;
                }
            }
        }
        break;
    }
    // When nothing answered, `elegida` is empty and the current choice stays. Choosing the same
    // address again notifies nobody.
    if (elegida && !(m_elegida && mismaDireccion(*m_elegida, *elegida))) {
        m_elegida = elegida;
        avisar();
    }
}

QCoro::Task<> DireccionesDeEntrada::buscarSegura()
{
    QPointer<DireccionesDeEntrada> yo(this);
    const QPointer<SesionNas> sesion = m_sesion;
    if (!sesion)
        co_return;
    std::optional<QUrl> enCasa;
    for (const QUrl &direccion : std::as_const(m_conocidas)) {
        if (modoDeConexion(direccion) == ModoConexion::casa && estadoDe(direccion) == Contesta::si) {
            enCasa = direccion;
            break;
        }
    }
    if (!enCasa)
        co_return;
    const std::optional<QString> segura = co_await sesion->direccionSegura(*enCasa);
    if (!yo || !segura)
        co_return;
    const QUrl url(*segura, QUrl::TolerantMode);
    // agregar returns false for a known address, which is then not measured a second time. The new
    // one becomes a candidate only; the choice does not change here.
    if (url.isValid() && agregar(url)) {
        avisar();
        co_await medirUna(url);
    }
}

QCoro::Task<> DireccionesDeEntrada::buscarEnLaRed()
{
    QPointer<DireccionesDeEntrada> yo(this);
    const QPointer<SesionNas> sesion = m_sesion;
    if (!sesion)
        co_return;
    m_buscando = true;
    avisar();
    const std::optional<QUrl> hallada = co_await sesion->buscador().buscarEnLaRed();
    if (!yo)
        co_return;
    m_buscando = false;
    // An address chosen while the search was running wins, and the one found is then not even
    // added.
    if (hallada && !m_elegida) {
        agregar(*hallada);
        m_estados.insert(textoDeDireccion(*hallada), Contesta::si);
        m_elegida = hallada;
        medirLlegada(*hallada);
    }
    // Needed also when nothing was found, as the end of the search is itself a change to show.
    avisar();
    if (hallada)
        buscarSegura();
}

void DireccionesDeEntrada::avisar()
{
    if (!m_cerrada)
        Q_EMIT cambio();
}

QVariantList DireccionesDeEntrada::conocidasParaQml() const
{
    QVariantList lista;
    for (const QUrl &direccion : m_conocidas)
        lista.append(direccion);
    return lista;
}
