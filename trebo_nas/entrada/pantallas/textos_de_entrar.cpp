/*
 * Holds the sign-in form's sentences, with no state of its own. An error code from the NAS becomes
 * a sentence in `deCodigo`, which shares some of them with the functions the screens call
 * directly. The secure-address dialog is worked out by LlaveSegura and only repacked here as a
 * map.
 */
#include "entrada/pantallas/textos_de_entrar.h"

#include "entrada/llave/llave_segura.h"
#include "red/direcciones.h"

QString TextosDeEntrar::tituloPrimera()
{
    return tr("Let's get started");
}

QString TextosDeEntrar::subtituloPrimera()
{
    return tr("Create the account that manages the NAS in this home");
}

QString TextosDeEntrar::tituloVencida()
{
    return tr("Sign In Again");
}

// The name goes in after the translation is looked up: the lookup uses the text with %1, and a
// name joined earlier would find no match.
QString TextosDeEntrar::subtituloVencida(const QString &nas)
{
    //: %1 is the NAS's name.
    return tr("Your session on %1 expired").arg(nas);
}

QString TextosDeEntrar::tituloAgregando()
{
    return tr("Add Account");
}

QString TextosDeEntrar::subtituloAgregando()
{
    return tr("Sign in to another NAS, or as another person on the same one");
}

QString TextosDeEntrar::tituloDeSiempre()
{
    return tr("Welcome back");
}

// Codes are compared exactly, capitals included; an unknown or empty one gets the general message
// at the end.
QString TextosDeEntrar::deCodigo(const QString &codigo)
{
    if (codigo == QLatin1String("datos_incorrectos"))
        return tr("The email or password doesn’t match.");
    if (codigo == QLatin1String("demasiados_intentos"))
        return tr("Too many attempts. Try again in a few minutes.");
    // Calls the shared function so the length rule is worded in one place.
    if (codigo == QLatin1String("clave_corta"))
        return claveCorta();
    if (codigo == QLatin1String("ya_hay_cuenta"))
        return tr("This NAS already has an account: sign in with yours.");
    if (codigo == QLatin1String("usuario_invalido"))
        return tr("That email isn’t valid: check it’s written correctly.");
    if (codigo == QLatin1String("solo_desde_la_casa"))
        return tr("The first account is created from the home network: connect to the Wi-Fi where the NAS is.");
    if (codigo == QLatin1String("sin_conexion"))
        return sinConexion();
    // SelectorDeCuentas has its own sentence for this same code, so a change of meaning touches
    // both.
    if (codigo == QLatin1String("nas_cambio"))
        return tr("The server at that address says it's a different NAS. Check the address.");
    return tr("Something went wrong. Try again.");
}

QString TextosDeEntrar::sinConexion()
{
    return tr("Couldn't connect to the server. Check the address and that the NAS is on.");
}

QString TextosDeEntrar::direccionInvalida()
{
    return tr("That address isn't valid. Example: 192.168.1.20:8091");
}

QString TextosDeEntrar::noContesta()
{
    return tr("The NAS doesn't respond at that address.");
}

QString TextosDeEntrar::buscando()
{
    return tr("Looking for the NAS…");
}

QString TextosDeEntrar::olvido()
{
    return tr("Forgot your password? Ask whoever runs the NAS at home.");
}

QString TextosDeEntrar::campoVacio()
{
    return tr("Fill in this field.");
}

QString TextosDeEntrar::claveCorta()
{
    // The number is part of the text, so a new minimum length has to be written here and in the
    // translations.
    return tr("The password needs at least 8 characters.");
}

QVariantMap TextosDeEntrar::cuadroDireccionSegura(const QString &anunciada)
{
    // QML passes an empty string for no address, while LlaveSegura takes an empty optional.
    const LlaveSegura::Cuadro cuadro = LlaveSegura::explicarDireccionSegura(
        anunciada.isEmpty() ? std::nullopt : std::optional<QString>(anunciada));
    // All four keys are present even when the dialog offers no address; `direccion` is then an
    // empty string.
    return {
        {QStringLiteral("titulo"), cuadro.titulo},
        {QStringLiteral("texto"), cuadro.texto},
        {QStringLiteral("boton"), cuadro.boton},
        {QStringLiteral("direccion"), cuadro.direccion ? textoDeDireccion(*cuadro.direccion) : QString()},
    };
}
