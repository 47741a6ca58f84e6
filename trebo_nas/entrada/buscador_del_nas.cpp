/*
 * Finds an address that answers a health measurement, either among given addresses or across the
 * candidates of the local network. The given ones are all probed together and list order decides;
 * the network search uses a limited group of workers that share one Busqueda, and the first answer
 * wins. A measurement that throws counts as no answer in both searches, while medir lets the
 * exception through.
 */
#include "entrada/buscador_del_nas.h"

#include "red/plazos.h"
#include "red/red_propia.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QNetworkAccessManager>
#include <QPromise>

#include <algorithm>
#include <memory>

namespace {

// What the workers of one LAN search share: the candidates, the cursor into them and the result.
struct Busqueda {
    BuscadorDelNas::Medir medir;
    QList<QUrl> candidatos;
    qsizetype cursor = 0;
    int trabajando = 0;
    bool hallada = false;
    QPromise<std::optional<QUrl>> promesa;
};

// Workers hold the shared state themselves, so those still measuring after a result can finish.
// Checking and advancing the cursor has no suspension in between, so workers on one thread take
// different candidates.
QCoro::Task<> trabajar(std::shared_ptr<Busqueda> busqueda)
{
    while (!busqueda->hallada && busqueda->cursor < busqueda->candidatos.size()) {
        const QUrl candidato = busqueda->candidatos.at(busqueda->cursor++);
        bool contesto = false;
        try {
            contesto = (co_await busqueda->medir(candidato)).contesto;
        } catch (...) {
        }
        // Checked again because another worker may have found one during the wait, and the promise
        // must be finished once only.
        if (contesto && !busqueda->hallada) {
            busqueda->hallada = true;
            busqueda->promesa.addResult(std::optional<QUrl>(candidato));
            busqueda->promesa.finish();
        }
    }
    // The last worker out reports an empty result: with two workers and no answers, the count goes
    // 1, then 0.
    if (--busqueda->trabajando == 0 && !busqueda->hallada) {
        busqueda->promesa.addResult(std::optional<QUrl>());
        busqueda->promesa.finish();
    }
}

QCoro::Task<bool> contestaCon(BuscadorDelNas::Medir medir, QUrl direccion)
{
    try {
        co_return (co_await medir(direccion)).contesto;
    } catch (...) {
    }
    co_return false;
}

} // namespace

BuscadorDelNas::BuscadorDelNas(QNetworkAccessManager *red)
    : BuscadorDelNas(
        [red = QPointer<QNetworkAccessManager>(red)](QUrl direccion) {
            return medirSalud(red, std::move(direccion), Plazos::medida);
        },
        [] { return ipsPropias(); })
{
}

BuscadorDelNas::BuscadorDelNas(Medir medir, IpsPropias ipsPropias)
    : m_medir(std::move(medir))
    , m_ipsPropias(std::move(ipsPropias))
{
}

QCoro::Task<RespuestaDeSalud> BuscadorDelNas::medir(QUrl direccion)
{
    // The copy lives in the coroutine, so the measurement does not depend on this object after
    // suspending.
    const Medir medir = m_medir;
    co_return co_await medir(std::move(direccion));
}

QCoro::Task<bool> BuscadorDelNas::contesta(QUrl direccion)
{
    co_return co_await contestaCon(m_medir, std::move(direccion));
}

QStringList BuscadorDelNas::propias() const
{
    try {
        return m_ipsPropias();
    } catch (...) {
        return {};
    }
}

// QCoro tasks start when created, so the probes overlap. If the second address answers before the
// first and both answer, the first is returned; the wait lasts until the slowest probe ends.
QCoro::Task<std::optional<QUrl>> BuscadorDelNas::laQueContesta(QList<QUrl> direcciones)
{
    const Medir medir = m_medir;
    std::vector<QCoro::Task<bool>> sondas;
    sondas.reserve(direcciones.size());
    for (const QUrl &direccion : direcciones)
        sondas.push_back(contestaCon(medir, direccion));
    std::optional<QUrl> primera;
    for (qsizetype i = 0; i < direcciones.size(); ++i) {
        const bool contesto = co_await sondas[i];
        if (contesto && !primera)
            primera = direcciones.at(i);
    }
    co_return primera;
}

QCoro::Task<std::optional<QUrl>> BuscadorDelNas::buscarEnLaRed()
{
    auto busqueda = std::make_shared<Busqueda>();
    busqueda->medir = m_medir;
    busqueda->candidatos = candidatosDeLaRed(propias());
    // Without candidates no worker would start, and nothing would ever finish the promise.
    if (busqueda->candidatos.isEmpty())
        co_return std::nullopt;

    busqueda->promesa.start();
    const QFuture<std::optional<QUrl>> resultado = busqueda->promesa.future();
    // The full count is set before launching, because a worker runs at once up to its first
    // suspension and may even end there. Counting up one by one could reach zero early; total is a
    // copy since the count can fall during the loop.
    busqueda->trabajando = static_cast<int>(std::min<qsizetype>(sondasALaVez, busqueda->candidatos.size()));
    for (int i = 0, total = busqueda->trabajando; i < total; ++i)
        trabajar(busqueda);
    // Resumes at the first answer; probes in flight end on their own and take no further
    // candidates.
    co_return co_await resultado;
}
