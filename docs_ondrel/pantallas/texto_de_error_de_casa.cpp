/*
 * Gives the messages for managing the household and its accounts, where a failure can come from
 * two exception types. codigoDe first reduces the exception to a code according to its type, and
 * textoDeCodigo then looks that code up in the table. An empty code is the agreed sign for a
 * failure with no message of its own, and leads to the general one.
 */
#include "docs_ondrel/pantallas/texto_de_error_de_casa.h"

#include "docs_ondrel/api/error_docs.h"
#include "red/error_nas.h"

#include <QCoreApplication>
#include <QLatin1StringView>

namespace {

struct Fila
{
    QLatin1StringView codigo;
    const char *texto;
};

// Must equal the context written in the marked texts below, or translate finds no entry and gives
// back the English source.
constexpr const char *contexto = "TextoDeErrorDeCasa";
// Shared by the table and codigoDe, so that the row and the type check use the same code.
const QLatin1StringView sinConexion("sin_conexion");

// The first row whose code matches gives the message.
const Fila filas[] = {
    {sinConexion,
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "Can't reach the NAS. Try again in a while.")},
    {QLatin1StringView("ultimo_administrador"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "Docs needs someone to manage it: first make someone else an administrator.")},
    {QLatin1StringView("usuario_existe"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "Someone already uses that email")},
    {QLatin1StringView("usuario_invalido"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "That email isn't valid")},
    {QLatin1StringView("usuario_vacio"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "That email isn't valid")},
    {QLatin1StringView("clave_corta"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "At least 8 characters")},
    {QLatin1StringView("carpeta_encimada"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "It overlaps a household folder that's already there.")},
    {QLatin1StringView("espacio_ajeno"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "It's part of someone's space: it can't be added to the household.")},
    {QLatin1StringView("clave_nas_incorrecta"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "The NAS doesn't recognize that username and password")},
    {QLatin1StringView("cuenta_sin_carpeta"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "That user has no personal folder on the NAS. Turn on user home folders on the NAS and try again.")},
    {QLatin1StringView("espacio_encimado"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "That folder already belongs to someone else in Docs")},
    {QLatin1StringView("cuenta_repetida"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "The NAS has two folders that could be yours. Ask whoever manages the NAS to keep just one.")},
    {QLatin1StringView("carpeta_reservada"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "That folder belongs to the NAS system and can't be added.")},
    {QLatin1StringView("nas_sin_smb"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "Couldn't connect to the NAS. Check that file sharing (SMB) is turned on.")},
    {QLatin1StringView("demasiados_intentos"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "Too many attempts. Wait a few minutes and try again.")},
    {QLatin1StringView("no_existe"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "It's no longer there: someone moved or deleted it.")},
    {QLatin1StringView("no_permitido"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "You can't change this: it belongs to someone else or to the household.")},
    {QLatin1StringView("sin_permiso"),
     QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "You can't change this: it belongs to someone else or to the household.")},
};

const char *const general = QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "That didn't work. Try again in a moment.");
// Kept out of the table because it answers no failure code; textoDeCambioEnCurso hands it out
// directly.
const char *const enCurso = QT_TRANSLATE_NOOP("TextoDeErrorDeCasa", "Wait for the change in progress");

// The code the table is read with: "sin_conexion" only from an ErrorNas, an ErrorDocs' own code,
// and nothing for any other failure.
QString codigoDe(const std::exception &fallo)
{
    // An ErrorNas with another code gives an empty one, even when the table has a row for it:
    // "no_existe" from here ends in the general message, while the same code in an ErrorDocs gets
    // its own line.
    if (const auto *nas = dynamic_cast<const ErrorNas *>(&fallo))
        return nas->codigo() == sinConexion ? nas->codigo() : QString();
    // The reverse rule: an ErrorDocs that carries "sin_conexion" loses it, so the message about
    // not reaching the NAS appears only for an ErrorNas.
    if (const auto *docs = dynamic_cast<const ErrorDocs *>(&fallo))
        return docs->error() == sinConexion ? QString() : docs->error();
    return {};
}

QString textoDeCodigo(const QString &codigo)
{
    // The search runs from the top and stops at the first match: "clave_corta" gives "At least 8
    // characters", and a code with no row falls through to the general message. An empty code is
    // kept from matching whatever the rows hold.
    for (const Fila &fila : filas)
        if (!codigo.isEmpty() && codigo == fila.codigo)
            return QCoreApplication::translate(contexto, fila.texto);
    return QCoreApplication::translate(contexto, general);
}

} // namespace

QString textoDeErrorDeCasa(const std::exception &fallo)
{
    return textoDeCodigo(codigoDe(fallo));
}

QString textoDeErrorDeCasa(std::exception_ptr fallo)
{
    try {
        // Rethrowing is the way to get at the exception behind the pointer. A null one must not be
        // rethrown, so it skips to the end.
        if (fallo)
            std::rethrow_exception(fallo);
    } catch (const std::exception &conocido) {
        // The reference keeps the exception's real type, which the casts in codigoDe depend on; a
        // copy as std::exception would lose it.
        return textoDeErrorDeCasa(conocido);
    } catch (...) {
    }
    // Reached with a null pointer or with something thrown that does not derive from
    // std::exception.
    return textoDeCodigo(QString());
}

QString textoDeCambioEnCurso()
{
    // Translated at the call, so the text follows the translators installed at that moment.
    return QCoreApplication::translate(contexto, enCurso);
}
