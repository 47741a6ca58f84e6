// The LAN search of one /24 with an injected probe: nothing is sent anywhere. Each probe of an
// address that does not answer waits the whole measurement limit, as a silent host does.
// Prints how long the search takes when nobody answers (four waves of 64 probes) and when one
// address answers, with the number of probes and the most under way at once.
#include "entrada/buscador_del_nas.h"
#include "red/plazos.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

namespace {

struct Cuenta {
    int sondas = 0;
    int enVuelo = 0;
    int maximo = 0;
};

// The probe: `contesta` answers after `demora`; every other address stays silent for the limit.
QCoro::Task<RespuestaDeSalud> sondear(std::shared_ptr<Cuenta> cuenta, QUrl direccion, QString contesta,
                                      std::chrono::milliseconds demora)
{
    ++cuenta->sondas;
    cuenta->maximo = std::max(cuenta->maximo, ++cuenta->enVuelo);
    const bool es = direccion.toString() == contesta;
    co_await QCoro::sleepFor(es ? demora : Plazos::medida);
    --cuenta->enVuelo;
    co_return RespuestaDeSalud{es, std::nullopt, std::nullopt};
}

QCoro::Task<> medir(QTextStream &salida, QString caso, QString contesta, std::chrono::milliseconds demora)
{
    auto cuenta = std::make_shared<Cuenta>();
    BuscadorDelNas buscador(
        [cuenta, contesta, demora](QUrl direccion) { return sondear(cuenta, std::move(direccion), contesta, demora); },
        [] { return QStringList{QStringLiteral("192.168.1.37")}; });
    QElapsedTimer reloj;
    reloj.start();
    const std::optional<QUrl> hallada = co_await buscador.buscarEnLaRed();
    const qint64 ms = reloj.elapsed();
    salida << caso << ": " << (hallada ? hallada->toString() : QStringLiteral("nothing")) << " in " << ms
           << " ms, " << cuenta->sondas << " probes started, at most " << cuenta->maximo << " under way"
           << Qt::endl;
}

QCoro::Task<> correr(QCoreApplication &app)
{
    using namespace std::chrono_literals;
    QTextStream salida(stdout);
    salida << "LAN search of 192.168.1.0/24 (own address .37, 253 candidates), probe limit "
           << Plazos::medida.count() << " ms, " << BuscadorDelNas::sondasALaVez << " probes at a time" << Qt::endl;
    co_await medir(salida, QStringLiteral("nobody answers"), {}, 0ms);
    co_await medir(salida, QStringLiteral("the .1 answers after 40 ms"), QStringLiteral("http://192.168.1.1:8091"), 40ms);
    co_await medir(salida, QStringLiteral("the .200 answers at once (fourth wave)"),
                   QStringLiteral("http://192.168.1.200:8091"), 0ms);
    app.quit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto tarea = correr(app);
    return app.exec();
}
