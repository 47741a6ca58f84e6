/*
 * Keeps the address in use up to date through measuring passes that run as coroutines. elegir
 * publishes a shared future and starts pasada, which picks by preference or asks
 * compararCasaYAfuera, whose probes go through medir. ponerDirecciones and descartar raise
 * generacion_ and forget the pass in flight, so a pass begun earlier cannot overwrite their
 * outcome. The coroutines hold a QPointer to the object, since it may be destroyed while they
 * wait.
 */
#include "red/eleccion_de_direccion.h"

#include "red/plazos.h"
#include "red/red_propia.h"
#include "red/registro_red.h"

#include <QCoro/QCoroFuture>
#include <QNetworkAccessManager>

EleccionDeDireccion::EleccionDeDireccion(std::optional<QUrl> afuera, std::optional<QUrl> casa, QUrl enUso,
                                         QNetworkAccessManager *red, NasEsperado nasEsperado,
                                         PreferenciaDireccion preferencia, QObject *parent,
                                         IpsPropias ipsPropias)
    : QObject(parent),
      red_(red),
      ipsPropias_(ipsPropias ? std::move(ipsPropias) : IpsPropias(&::ipsPropias)),
      nasEsperado_(std::move(nasEsperado)),
      enUso_(std::move(enUso)),
      casa_(std::move(casa)),
      afuera_(std::move(afuera)),
      preferencia_(preferencia)
{
}

EleccionDeDireccion::~EleccionDeDireccion() = default;

bool EleccionDeDireccion::enCasa() const
{
    return casa_ && mismaDireccion(*casa_, enUso_);
}

std::optional<QFuture<void>> EleccionDeDireccion::antesDeUnPedido() const
{
    // Away from home a request goes out at once, even while a pass runs.
    if (enCasa() && enCurso_)
        return enCurso_;
    return std::nullopt;
}

QFuture<void> EleccionDeDireccion::elegir()
{
    if (enCurso_)
        return *enCurso_;
    ++vueltaDeRed_;
    auto promesa = std::make_shared<QPromise<void>>();
    promesa->start();
    const QFuture<void> pasadaNueva = promesa->future();
    // Set before pasada runs, because a pass that needs no measuring ends inside the call and
    // clears enCurso_ itself. For the same reason the local future is returned, not the member.
    enCurso_ = pasadaNueva;
    duenioDeEnCurso_ = promesa.get();
    pasada(promesa);
    return pasadaNueva;
}

void EleccionDeDireccion::ponerDirecciones(std::optional<QUrl> afuera, std::optional<QUrl> casa)
{
    if (mismaDireccion(afuera, afuera_) && mismaDireccion(casa, casa_))
        return;
    afuera_ = std::move(afuera);
    casa_ = std::move(casa);
    ++generacion_;
    // Without this, elegir would give back the pass that is measuring the old pair.
    enCurso_.reset();
    // A slot connected to cambio may delete this object, so it is checked before elegir.
    QPointer<EleccionDeDireccion> viva(this);
    Q_EMIT cambio();
    if (viva)
        elegir();
}

void EleccionDeDireccion::descartar(const QUrl &direccion)
{
    if (!mismaDireccion(direccion, enUso_))
        return;
    // Home is considered first, and the discarded address is skipped even if it fills both places.
    for (const std::optional<QUrl> &otra : {casa_, afuera_}) {
        if (otra && !mismaDireccion(*otra, direccion)) {
            // A pass in flight could otherwise bring back the address just discarded.
            ++generacion_;
            enCurso_.reset();
            usar(*otra);
            return;
        }
    }
}

void EleccionDeDireccion::usar(const QUrl &direccion)
{
    qCDebug(registroRed) << "dirección en uso:" << textoDeDireccion(direccion);
    enUso_ = direccion;
    Q_EMIT cambio();
}

QCoro::Task<void> EleccionDeDireccion::pasada(std::shared_ptr<QPromise<void>> promesa)
{
    QPointer<EleccionDeDireccion> viva(this);
    // The generation and the pair are copied before the first suspension, as the members may
    // change during it.
    const int generacion = generacion_;
    const std::optional<QUrl> casa = casa_;
    const std::optional<QUrl> afuera = afuera_;

    std::optional<QUrl> elegida;
    switch (preferencia_) {
    case PreferenciaDireccion::afuera:
        elegida = afuera ? afuera : casa;
        break;
    case PreferenciaDireccion::casa:
        elegida = casa ? casa : afuera;
        break;
    case PreferenciaDireccion::automatica:
        if (casa && afuera)
            elegida = co_await compararCasaYAfuera(*casa, *afuera);
        else
            elegida = casa ? casa : afuera;
        break;
    }

    if (viva) {
        // A newer pass may already hold enCurso_; the promise pointer tells whether the entry is
        // still this one's.
        if (enCurso_ && duenioDeEnCurso_ == promesa.get())
            enCurso_.reset();
        if (generacion == generacion_ && elegida && !mismaDireccion(*elegida, enUso_))
            usar(*elegida);
    }
    // Outside the check on purpose: whoever waits is released even when the object is gone or the
    // result is stale.
    promesa->finish();
}

QCoro::Task<std::optional<QUrl>> EleccionDeDireccion::compararCasaYAfuera(QUrl casa, QUrl afuera)
{
    QPointer<EleccionDeDireccion> viva(this);
    const RespuestaDeSalud deCasa = co_await medir(casa);
    if (!viva)
        co_return std::nullopt;
    // When home is silent or is another NAS, away is chosen without measuring it.
    if (!esDelNas(casa, deCasa, nasEsperado_ ? nasEsperado_() : std::nullopt))
        co_return afuera;
    if (deCasa.llegada && *deCasa.llegada != Llegada::casa) {
        // The server sees us coming from outside: is the home address even on this network?
        QStringList propias;
        // A source that throws counts as no own addresses, so the away address gets measured.
        try {
            propias = ipsPropias_();
        } catch (...) {
        }
        if (!redParecidaALaDeCasa(casa, propias)) {
            const RespuestaDeSalud deAfuera = co_await medir(afuera);
            if (!viva)
                co_return std::nullopt;
            // Away must prove to be the expected NAS; otherwise home stays, since it did answer.
            co_return esDelNas(afuera, deAfuera, nasEsperado_ ? nasEsperado_() : std::nullopt) ? afuera : casa;
        }
    }
    co_return casa;
}

QCoro::Task<RespuestaDeSalud> EleccionDeDireccion::medir(QUrl direccion)
{
    QPointer<EleccionDeDireccion> viva(this);
    const RespuestaDeSalud salud = co_await medirSalud(red_, direccion, Plazos::medida);
    if (viva && salud.contesto && alMedir_)
        alMedir_(direccion, salud);
    co_return salud;
}
