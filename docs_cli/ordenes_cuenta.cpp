/*
 * Runs the account commands as coroutines that act on the session and report the result twice, as
 * a JSON document and as lines for a person; the output object writes the form in force. Failures
 * leave as exceptions, so a normal return means hecho. Three commands begin by loading the stored
 * accounts, while signing in first finds a server that answers and asks for the password. The
 * helpers in the anonymous namespace turn an account into JSON or a readable label, and resolve
 * what was typed into an account or a server address.
 */
#include "ordenes_cuenta.h"

#include "contexto_cli.h"
#include "error_de_uso.h"
#include "errores_cli.h"
#include "tabla.h"

#include "entrada/cuentas_nas.h"
#include "entrada/pantallas/textos_de_entrar.h"
#include "entrada/sesion_nas.h"
#include "red/direcciones.h"
#include "red/plazos.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

namespace {

// Gives tr() a translation context, since the commands are free functions and not methods of a
// QObject.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(OrdenesCuenta)
};

// The password as typed, overwritten when the command is done with it, whichever way it ends, so
// it does not stay behind in freed memory.
struct ClaveQueSeBorra
{
    QString texto;
    ~ClaveQueSeBorra() { texto.fill(QChar(u'\0')); }
};

// Adds two facts that the caller has to supply: whether the account is active and whether it has a
// session. insert() replaces a key of the same name, so these values win over what the account
// wrote. Text that doesn't parse as an object leaves just the two flags.
QJsonObject aJson(const CuentaNas &cuenta, bool activa, bool sesion)
{
    QJsonObject json = QJsonDocument::fromJson(cuenta.aJson()).object();
    json.insert(QStringLiteral("activa"), activa);
    json.insert(QStringLiteral("sesion"), sesion);
    return json;
}

QString quien(const CuentaNas &cuenta)
{
    if (cuenta.nombre().isEmpty())
        return cuenta.usuario();
    if (cuenta.usuario().isEmpty())
        return cuenta.nombre();
    // The two-argument arg() fills both places in one pass, so a "%2" inside the name stays as it
    // is. Name N and user u give "N <u>"; with one of them empty the other stands alone.
    return QStringLiteral("%1 <%2>").arg(cuenta.nombre(), cuenta.usuario());
}

// The first candidate of a typed address that a Docs server answers at. All are measured at once,
// as the sign-in screen does; the order of the candidates decides.
QCoro::Task<std::optional<QUrl>> primeraQueContesta(RedConAvance *red, QList<QUrl> candidatas)
{
    // A QCoro::Task starts running when it is called, so filling this vector sets the measurements
    // going together and the next loop merely collects them.
    std::vector<QCoro::Task<RespuestaDeSalud>> medidas;
    for (const QUrl &candidata : candidatas)
        medidas.push_back(medirSalud(red, candidata, Plazos::medida));
    std::optional<QUrl> elegida;
    // Waits for the later measurements even after one was chosen. With the answers no, yes, yes
    // the second candidate is returned, also when the third was quicker.
    for (size_t i = 0; i < medidas.size(); ++i) {
        const RespuestaDeSalud salud = co_await medidas[i];
        if (salud.contesto && !elegida)
            elegida = candidatas.at(qsizetype(i));
    }
    co_return elegida;
}

// An account by its id, or by its email when only one account has it.
CuentaNas buscarCuenta(const CuentasNas &cuentas, const QString &nombre)
{
    // Matches by email are gathered rather than returned at once: an id further down the list must
    // still win, and a second match makes the email ambiguous.
    QList<CuentaNas> porUsuario;
    for (const CuentaNas &cuenta : cuentas.lista()) {
        if (cuenta.id() == nombre)
            return cuenta;
        if (cuenta.usuario().compare(nombre, Qt::CaseInsensitive) == 0)
            porUsuario.append(cuenta);
    }
    if (porUsuario.size() == 1)
        return porUsuario.constFirst();
    if (porUsuario.isEmpty())
        throw ErrorDeUso(Textos::tr("No account is called %1. The accounts are listed by: docs-cli accounts")
                             .arg(nombre));
    QStringList ids;
    for (const CuentaNas &cuenta : porUsuario)
        ids.append(cuenta.id());
    throw ErrorDeUso(Textos::tr("More than one account signs in as %1: name it by its id (%2).")
                         .arg(nombre, ids.join(QStringLiteral(", "))));
}

} // namespace

// Expects the address in valores[0] and the user in valores[1]; at() requires both to be there.
QCoro::Task<CodigoDeSalida> ordenEntrar(ContextoCli &contexto, QStringList valores)
{
    const QString usuario = valores.at(1).trimmed();
    const QList<QUrl> candidatas = interpretarDireccion(valores.at(0));
    if (candidatas.isEmpty())
        throw ErrorDeUso(TextosDeEntrar::direccionInvalida());

    // The NAS is found before the password is asked for, so a wrong address costs no typing.
    const std::optional<QUrl> direccion = co_await primeraQueContesta(&contexto.red(), candidatas);
    if (!direccion)
        throw ErrorExplicado(QStringLiteral("no_contesta"), TextosDeEntrar::noContesta(),
                             CodigoDeSalida::sinConexion);
    // Asked before the password too, because a NAS without accounts has nothing to sign in to.
    if (co_await contexto.sesion().primeraVez(*direccion))
        throw ErrorExplicado(QStringLiteral("primera_vez"),
                             Textos::tr("This NAS has no account yet: create the first one in the Docs app."),
                             CodigoDeSalida::rechazado);

    std::optional<QString> leida = contexto.terminal().leerClave(Textos::tr("Password for %1: ").arg(usuario));
    // Nothing read and an empty text end alike, so no attempt goes out with an empty password.
    if (!leida || leida->isEmpty())
        throw ErrorDeUso(Textos::tr("No password was given."));
    // Moved rather than copied: QString shares its buffer between copies, and fill() on a shared
    // one would overwrite a fresh copy and leave the typed text in place.
    const ClaveQueSeBorra clave{std::move(*leida)};

    co_await contexto.cargarCuentas();
    co_await contexto.sesion().entrar(*direccion, usuario, clave.texto);

    const CuentasNas &cuentas = *contexto.sesion().cuentas();
    // Dereferenced without a test: once entrar() returns without throwing, an active account is
    // counted on.
    const CuentaNas cuenta = *cuentas.activa();
    contexto.salida().documento(aJson(cuenta, true, cuentas.tieneSesion(cuenta)));
    contexto.salida().linea(Textos::tr("Signed in to %1 as %2. Account %3 is now the active one.")
                                .arg(cuenta.nombreDelNas(), quien(cuenta), cuenta.id()));
    co_return CodigoDeSalida::hecho;
}

QCoro::Task<CodigoDeSalida> ordenCuentas(ContextoCli &contexto, QStringList)
{
    co_await contexto.cargarCuentas();
    const CuentasNas &cuentas = *contexto.sesion().cuentas();
    const std::optional<CuentaNas> activa = cuentas.activa();

    QJsonArray lista;
    Tabla tabla({Tabla::izquierda, Tabla::izquierda, Tabla::izquierda, Tabla::izquierda, Tabla::izquierda,
                 Tabla::izquierda});
    tabla.agregar({QString(), Textos::tr("ID"), Textos::tr("PERSON"), Textos::tr("NAS"), Textos::tr("ADDRESS"),
                   Textos::tr("SESSION")});
    for (const CuentaNas &cuenta : cuentas.lista()) {
        // Without an active account the && stops before the dereference, and no row gets the
        // asterisk.
        const bool esActiva = activa && activa->id() == cuenta.id();
        const bool sesion = cuentas.tieneSesion(cuenta);
        lista.append(aJson(cuenta, esActiva, sesion));
        tabla.agregar({esActiva ? QStringLiteral("*") : QString(), cuenta.id(), quien(cuenta),
                       cuenta.nombreDelNas(), cuenta.servidor(),
                       sesion ? Textos::tr("open") : Textos::tr("ended")});
    }
    // Written even when empty, so a program reads [] where a person gets the hint on how to sign
    // in.
    contexto.salida().documento(lista);
    if (lista.isEmpty())
        contexto.salida().linea(Textos::tr("No account is signed in on this computer. Sign in with: "
                                           "docs-cli login ADDRESS EMAIL"));
    else
        contexto.salida().tabla(tabla);
    co_return CodigoDeSalida::hecho;
}

QCoro::Task<CodigoDeSalida> ordenUsar(ContextoCli &contexto, QStringList valores)
{
    co_await contexto.cargarCuentas();
    SesionNas &sesion = contexto.sesion();
    // A copy, so the account can still be named in the error or the report after the switch.
    const CuentaNas cuenta = buscarCuenta(*sesion.cuentas(), valores.at(0));
    co_await sesion.cambiarA(cuenta);
    // The switch can return without a session; the command then fails naming the account instead
    // of reporting success.
    if (sesion.estado() != SesionNas::Estado::adentro)
        throw ErrorSinSesion(cuenta);

    const CuentaNas activa = sesion.cuentas()->activa().value_or(cuenta);
    contexto.salida().documento(aJson(activa, true, true));
    contexto.salida().linea(Textos::tr("Account %1 (%2 on %3) is now the active one.")
                                .arg(activa.id(), quien(activa), activa.nombreDelNas()));
    co_return CodigoDeSalida::hecho;
}

QCoro::Task<CodigoDeSalida> ordenSalir(ContextoCli &contexto, QStringList)
{
    co_await contexto.cargarCuentas();
    SesionNas &sesion = contexto.sesion();
    // Copied before closing, because the report below still needs the name and NAS of an account
    // that is gone by then.
    const std::optional<CuentaNas> cuenta = sesion.cuentas()->activa();
    if (!cuenta)
        throw ErrorSinSesion();

    const std::optional<CuentaNas> ahora = co_await sesion.cerrarCuenta(*cuenta);
    // The sign-out goes to the NAS on its own; it gets its chance before the process ends.
    co_await contexto.dejarTerminar(std::chrono::seconds(10));

    QJsonObject json{{QStringLiteral("cuenta"), aJson(*cuenta, false, false)}};
    // The key is present in both cases, as an object or as null, so a program can tell "no account
    // left" from a missing field.
    json.insert(QStringLiteral("activa"), ahora ? QJsonValue(aJson(*ahora, true, sesion.cuentas()->tieneSesion(*ahora)))
                                                : QJsonValue(QJsonValue::Null));
    contexto.salida().documento(json);
    contexto.salida().linea(Textos::tr("Signed out of %1 on %2; the account is gone from this computer.")
                                .arg(quien(*cuenta), cuenta->nombreDelNas()));
    if (ahora)
        contexto.salida().linea(Textos::tr("Account %1 (%2 on %3) is now the active one.")
                                    .arg(ahora->id(), quien(*ahora), ahora->nombreDelNas()));
    co_return CodigoDeSalida::hecho;
}
