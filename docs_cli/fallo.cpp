/*
 * Turns an exception into the exit code, the code for programs and the translated message that
 * docs-cli reports. Fallo::de rethrows the stored exception to sort it by type and passes session
 * and NAS errors to two helpers. The alEntrar flag changes the result for a sign-in, where advice
 * to sign in again would make no sense.
 */
#include "fallo.h"

#include "error_de_uso.h"
#include "errores_cli.h"

#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/pantallas/texto_de_error.h"
#include "docs_ondrel/pantallas/texto_de_error_de_casa.h"
#include "entrada/error_almacen.h"
#include "entrada/pantallas/textos_de_entrar.h"
#include "red/error_nas.h"

#include <QCoreApplication>

namespace {

struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(Fallo)
};

// The account decides the advice: without one the login command is shown with placeholders, with
// one it is filled in with that account's address and user. The exit code is 3 in each case.
Fallo sinSesion(const ErrorSinSesion &error)
{
    Fallo fallo{CodigoDeSalida::sinSesion, QStringLiteral("sin_sesion"), {}};
    const auto &cuenta = error.cuenta();
    if (!cuenta) {
        fallo.mensaje = Textos::tr("Not signed in. Sign in with: docs-cli login ADDRESS EMAIL");
    } else if (error.otroNas()) {
        fallo.codigo = QStringLiteral("nas_cambio");
        fallo.mensaje = Textos::tr("Another NAS answers at the address of %1. If the NAS was replaced, sign in "
                                   "again with: docs-cli login %2 %3")
                            .arg(cuenta->nombreDelNas(), cuenta->servidor(), cuenta->usuario());
    } else {
        fallo.mensaje = TextosDeEntrar::subtituloVencida(cuenta->nombreDelNas()) + QStringLiteral(". ")
                        + Textos::tr("Sign in again with: docs-cli login %1 %2").arg(cuenta->servidor(), cuenta->usuario());
    }
    return fallo;
}

Fallo deNas(const ErrorNas &error, bool alEntrar)
{
    const QString &codigo = error.codigo();
    // While signing in there is no session to have ended, so a 401 is not singled out and falls to
    // the refusals (5), and a changed NAS counts as no connection (4).
    if (alEntrar) {
        if (codigo == QLatin1String("sin_conexion") || codigo == QLatin1String("nas_sin_comprobar")
            || codigo == QLatin1String("nas_cambio"))
            return {CodigoDeSalida::sinConexion, codigo, TextosDeEntrar::sinConexion()};
        return {CodigoDeSalida::rechazado, codigo, TextosDeEntrar::deCodigo(codigo)};
    }
    if (codigo == QLatin1String("sin_conexion") || codigo == QLatin1String("nas_sin_comprobar"))
        return {CodigoDeSalida::sinConexion, codigo, textoDeErrorDeCasa(ErrorNas::sinConexion())};
    if (codigo == QLatin1String("nas_cambio"))
        return sinSesion(ErrorSinSesion(std::nullopt, true));
    // A 401 under another code also means the session is over, so it ends with 3, but the error's
    // own code is still reported.
    if (codigo == QLatin1String("sesion_vencida") || error.estadoHttp() == 401)
        return {CodigoDeSalida::sinSesion, codigo,
                Textos::tr("The session ended. Sign in again with: docs-cli login ADDRESS EMAIL")};
    return {CodigoDeSalida::rechazado, codigo, textoDeError(error)};
}

} // namespace

Fallo Fallo::de(std::exception_ptr fallo, bool alEntrar)
{
    // The three error types of docs-cli derive from std::runtime_error, so their handlers must
    // stay above the one for std::exception, which would otherwise take them.
    try {
        // A null pointer throws nothing here and goes on to the final return, as does a thrown
        // value that is not a std::exception.
        if (fallo)
            std::rethrow_exception(fallo);
    } catch (const ErrorDeUso &error) {
        return {CodigoDeSalida::uso, QStringLiteral("uso"), error.mensaje()};
    } catch (const ErrorSinSesion &error) {
        return sinSesion(error);
    } catch (const ErrorExplicado &error) {
        return {error.salida(), error.codigo(), error.mensaje()};
    } catch (const ErrorNas &error) {
        return deNas(error, alEntrar);
    } catch (const ErrorDocs &error) {
        if (error.error() == QLatin1String("error_401"))
            return {CodigoDeSalida::sinSesion, error.error(),
                    Textos::tr("The session ended. Sign in again with: docs-cli login ADDRESS EMAIL")};
        return {CodigoDeSalida::rechazado, error.error(), textoDeError(error)};
    } catch (const ErrorAlmacen &) {
        return {CodigoDeSalida::fallo, QStringLiteral("almacen"),
                Textos::tr("Couldn't use this computer's secure storage, where the accounts are kept. Check that "
                           "the keyring is unlocked.")};
    } catch (const std::exception &error) {
        return {CodigoDeSalida::fallo, QStringLiteral("error_interno"),
                alEntrar ? TextosDeEntrar::sinConexion() : textoDeError(error)};
    } catch (...) {
    }
    return {CodigoDeSalida::fallo, QStringLiteral("error_interno"), textoDeError(std::exception_ptr())};
}
