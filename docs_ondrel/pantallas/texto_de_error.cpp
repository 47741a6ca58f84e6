/*
 * Turns a failure into a line for the person in two steps: its type gives a code, and the code
 * picks a text from a table. The text is translated at each call. A caught pointer is first
 * rethrown to recover its type, then takes the same path.
 */
#include "docs_ondrel/pantallas/texto_de_error.h"

#include "docs_ondrel/api/error_docs.h"

#include <QCoreApplication>
#include <QLatin1StringView>

namespace {

struct Fila
{
    QLatin1StringView codigo;
    const char *texto;
};

// Must equal the context written in the marked texts, or their translations are not found.
constexpr const char *contexto = "TextoDeError";

// The marks only let the translation tools collect the texts; the array holds the English source.
const Fila filas[] = {
    {QLatin1StringView("no_permitido"),
     QT_TRANSLATE_NOOP("TextoDeError", "You can't change this: it belongs to someone else or to the household.")},
    {QLatin1StringView("no_existe"),
     QT_TRANSLATE_NOOP("TextoDeError", "It's no longer there: someone moved or deleted it.")},
    {QLatin1StringView("ya_existe"),
     QT_TRANSLATE_NOOP("TextoDeError", "Something with that name already exists.")},
    {QLatin1StringView("otro_disco"),
     QT_TRANSLATE_NOOP("TextoDeError", "That folder is on another NAS drive and can’t be moved there. Copy it instead.")},
    {QLatin1StringView("sin_espacio"),
     QT_TRANSLATE_NOOP("TextoDeError", "It doesn’t fit on the NAS: it’s out of space or your account reached its limit.")},
    {QLatin1StringView("ruta_invalida"),
     QT_TRANSLATE_NOOP("TextoDeError", "That name won't work: no slashes, and it can't start with a dot.")},
};

const char *const general = QT_TRANSLATE_NOOP("TextoDeError", "That didn't work. Try again in a moment.");

QString textoDeCodigo(const QString &codigo)
{
    for (const Fila &fila : filas)
        if (codigo == fila.codigo)
            return QCoreApplication::translate(contexto, fila.texto);
    return QCoreApplication::translate(contexto, general);
}

} // namespace

QString textoDeError(const std::exception &fallo)
{
    // The pointer form of the cast gives null for another type instead of throwing. The empty code
    // then matches no row and gives the general message.
    const auto *docs = dynamic_cast<const ErrorDocs *>(&fallo);
    return textoDeCodigo(docs ? docs->error() : QString());
}

QString textoDeError(std::exception_ptr fallo)
{
    try {
        // Rethrowing a null pointer is undefined behaviour, so null goes straight to the general
        // message.
        if (fallo)
            std::rethrow_exception(fallo);
    } catch (const std::exception &conocido) {
        return textoDeError(conocido);
    } catch (...) {
    }
    return textoDeCodigo(QString());
}
