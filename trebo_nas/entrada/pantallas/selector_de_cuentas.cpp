/*
 * Supplies the account switcher's texts and turns a switch into an optional message. The functions
 * are static and keep no state; the one QML instance is a function static that the engine must not
 * delete.
 */
#include "entrada/pantallas/selector_de_cuentas.h"

#include "entrada/pantallas/registro_pantallas.h"
#include "entrada/sesion_nas.h"
#include "red/error_nas.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTextBoundaryFinder>

namespace {

QString primerGrafema(const QString &texto)
{
    // An accented letter or an emoji can take several QChars, and cutting by grapheme keeps it
    // whole. With no boundary to find, the whole text is returned.
    QTextBoundaryFinder grafemas(QTextBoundaryFinder::Grapheme, texto);
    const qsizetype fin = grafemas.toNextBoundary();
    return texto.left(fin < 0 ? texto.size() : fin);
}

} // namespace

SelectorDeCuentas *SelectorDeCuentas::create(QQmlEngine *, QJSEngine *)
{
    static SelectorDeCuentas unico;
    QQmlEngine::setObjectOwnership(&unico, QQmlEngine::CppOwnership);
    return &unico;
}

QString SelectorDeCuentas::nombreDe(const CuentaNas &cuenta)
{
    return cuenta.nombre().isEmpty() ? cuenta.usuario() : cuenta.nombre();
}

QString SelectorDeCuentas::inicialDe(const CuentaNas &cuenta)
{
    // The first text left after trimming wins: with name "  " and user "ana", the name is skipped
    // and the result is "A". Three blank texts give an empty initial.
    for (const QString &texto : {cuenta.nombre(), cuenta.usuario(), cuenta.nombreDelNas()}) {
        const QString limpio = texto.trimmed();
        if (!limpio.isEmpty())
            return primerGrafema(limpio).toUpper();
    }
    return {};
}

QString SelectorDeCuentas::textoEntrarDeNuevo()
{
    return tr("Sign in again");
}

QCoro::Task<std::optional<QString>> SelectorDeCuentas::cambiarDeCuenta(SesionNas *sesion, CuentaNas cuenta)
{
    // A session that is already gone counts as a finished switch, with no message.
    const QPointer<SesionNas> viva(sesion);
    const QString nas = cuenta.nombreDelNas();
    try {
        if (viva)
            co_await viva->cambiarA(cuenta);
        co_return std::nullopt;
    } catch (const ErrorNas &error) {
        qCDebug(registroPantallas) << "Docs: no se pudo:" << error.texto();
        // Two codes have their own message; any other leaves this handler and gets the general one
        // at the end.
        if (error.codigo() == QLatin1String("nas_sin_comprobar"))
            //: %1 is the NAS's name.
            co_return tr("On this network, %1 doesn't say who it is: to sign in from here you need its "
                         "secure address (https).").arg(nas);
        if (error.codigo() == QLatin1String("nas_cambio"))
            //: %1 is the NAS's name.
            co_return tr("%1 changed its identity: sign in again to confirm it.").arg(nas);
    } catch (const std::exception &error) {
        qCDebug(registroPantallas) << "Docs: no se pudo:" << error.what();
    }
    //: %1 is the NAS's name.
    co_return tr("Couldn't reach %1. Try again in a while.").arg(nas);
}

QString SelectorDeCuentas::textoCambiando(const QVariant &cambiandoA)
{
    // A null variant or one of another type means that no switch is under way.
    if (!cambiandoA.canConvert<CuentaNas>() || cambiandoA.isNull())
        return {};
    return textoCambiandoA(cambiandoA.value<CuentaNas>().nombreDelNas());
}

QString SelectorDeCuentas::textoCambiandoA(const QString &nas)
{
    //: %1 is the NAS's name.
    return tr("Switching to %1…").arg(nas);
}

