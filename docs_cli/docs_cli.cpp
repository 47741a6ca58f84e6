/*
 * Takes one command line from text to exit code. Parsing, the version and help texts, the search
 * for the command and the check of its arguments can each end the run before the session context
 * exists. The command then runs with Ctrl+C wired to the network layer, its failure is kept as an
 * exception pointer and turned into one message, and pending work gets time to end.
 */
#include "docs_cli.h"

#include "argumentos.h"
#include "error_de_uso.h"
#include "fallo.h"
#include "interrupcion.h"
#include "ordenes.h"
#include "registro_cli.h"

#include <QCoreApplication>

namespace {

struct Textos
{
    // The context under which the translations of these texts are looked up; renaming it would
    // lose them.
    Q_DECLARE_TR_FUNCTIONS(DocsCli)
};

int usoEquivocado(Terminal &terminal, bool json, const QString &mensaje)
{
    Salida(terminal, json).fallo(QStringLiteral("uso"), mensaje, CodigoDeSalida::uso);
    return int(CodigoDeSalida::uso);
}

} // namespace

QCoro::Task<int> ejecutarCli(QStringList argumentos, Terminal &terminal, ContextoCli::Entorno entorno)
{
    Argumentos leidos;
    try {
        leidos = Argumentos::leer(argumentos);
    } catch (const ErrorDeUso &error) {
        // leidos was never filled in, so --json is looked for in the raw arguments to report the
        // error in the form asked for.
        co_return usoEquivocado(terminal, argumentos.contains(QLatin1String("--json")),
                                error.mensaje() + QLatin1Char(' ') + Textos::tr("See: docs-cli --help"));
    }

    if (leidos.version) {
        terminal.escribir(QStringLiteral("docs-cli %1\n").arg(QCoreApplication::applicationVersion()));
        co_return int(CodigoDeSalida::hecho);
    }
    if (leidos.orden.isEmpty()) {
        // No command and no --help is a mistake: the same text goes to the error stream with code
        // 2 instead of 0.
        if (!leidos.ayuda) {
            terminal.escribirError(Orden::ayudaGeneral());
            co_return int(CodigoDeSalida::uso);
        }
        terminal.escribir(Orden::ayudaGeneral());
        co_return int(CodigoDeSalida::hecho);
    }
    const Orden *orden = Orden::buscar(leidos.orden);
    if (!orden)
        co_return usoEquivocado(terminal, leidos.json,
                                Textos::tr("There is no command %1. The commands are listed by: docs-cli --help")
                                    .arg(leidos.orden));
    if (leidos.ayuda) {
        terminal.escribir(orden->ayuda());
        co_return int(CodigoDeSalida::hecho);
    }
    try {
        orden->revisar(leidos.valores, leidos.opciones);
    } catch (const ErrorDeUso &error) {
        co_return usoEquivocado(terminal, leidos.json, error.mensaje());
    }

    ContextoCli contexto(terminal, leidos.json, std::move(entorno), leidos.opciones);
    Interrupcion interrupcion;
    QObject::connect(&interrupcion, &Interrupcion::llegada, &contexto.red(), &RedConAvance::cortar);
    CodigoDeSalida codigo = CodigoDeSalida::hecho;
    std::exception_ptr falla;
    QString textoDeLaFalla;
    try {
        codigo = co_await orden->correr(contexto, leidos.valores);
    } catch (const std::exception &error) {
        falla = std::current_exception();
        textoDeLaFalla = QString::fromUtf8(error.what());
    } catch (...) {
        falla = std::current_exception();
    }
    // A command that still ended with hecho after Ctrl+C keeps its 0; otherwise the interruption
    // is reported in place of the failure, and the code is 130.
    if (interrupcion.llego() && (falla || codigo != CodigoDeSalida::hecho)) {
        contexto.avance().borrar();
        contexto.salida().fallo(QStringLiteral("interrumpido"), Textos::tr("Interrupted."), CodigoDeSalida::interrumpido);
        codigo = CodigoDeSalida::interrumpido;
    } else if (falla) {
        contexto.avance().borrar();
        const Fallo fallo = Fallo::de(falla, QLatin1String(orden->nombre) == QLatin1String("login"));
        qCDebug(registroCli).noquote() << "Docs: no se pudo:" << textoDeLaFalla;
        contexto.salida().fallo(fallo.codigo, fallo.mensaje, fallo.salida);
        codigo = fallo.salida;
    }
    // What still travels (a sign-out sent without waiting) gets a moment before the process ends.
    co_await contexto.dejarTerminar(std::chrono::seconds(3));
    co_return int(codigo);
}
