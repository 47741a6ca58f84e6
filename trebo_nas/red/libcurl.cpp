/*
 * Loads libcurl at run time and fills a table of function pointers, all or nothing. LibCurl::abrir
 * runs cargar on its first call and keeps the outcome, failure included, for the rest of the
 * program; libcurl() hands out that same table.
 */
#include "red/libcurl.h"

#include <QLibrary>

#include <optional>

namespace {

std::optional<LibCurl> cargar()
{
    QLibrary biblioteca;
#ifdef Q_OS_WIN
    // The name curl's own Windows builds give it, then MinGW's.
    for (const char *nombre : {"libcurl-x64", "libcurl-4", "libcurl"}) {
        biblioteca.setFileName(QLatin1String(nombre));
        if (biblioteca.load())
            break;
    }
#else
    // The 4 is the library's ABI version: on Linux this looks for libcurl.so.4.
    biblioteca.setFileNameAndVersion(QStringLiteral("curl"), 4);
    biblioteca.load();
#endif
    if (!biblioteca.isLoaded())
        return std::nullopt;

    LibCurl l{};
    bool completa = true;
    // The cast takes its type from the field, so each pointer gets the signature in curl's header.
    // One missing symbol leaves completa false for good.
    const auto tomar = [&](auto &funcion, const char *nombre) {
        funcion = reinterpret_cast<std::remove_reference_t<decltype(funcion)>>(biblioteca.resolve(nombre));
        completa = completa && funcion;
    };
    tomar(l.easy_init, "curl_easy_init");
    tomar(l.easy_setopt, "curl_easy_setopt");
    tomar(l.easy_getinfo, "curl_easy_getinfo");
    tomar(l.easy_pause, "curl_easy_pause");
    tomar(l.easy_cleanup, "curl_easy_cleanup");
    tomar(l.easy_strerror, "curl_easy_strerror");
    tomar(l.multi_init, "curl_multi_init");
    tomar(l.multi_setopt, "curl_multi_setopt");
    tomar(l.multi_add_handle, "curl_multi_add_handle");
    tomar(l.multi_remove_handle, "curl_multi_remove_handle");
    tomar(l.multi_assign, "curl_multi_assign");
    tomar(l.multi_socket_action, "curl_multi_socket_action");
    tomar(l.multi_info_read, "curl_multi_info_read");
    tomar(l.multi_cleanup, "curl_multi_cleanup");
    tomar(l.slist_append, "curl_slist_append");
    tomar(l.slist_free_all, "curl_slist_free_all");
    const auto iniciar = reinterpret_cast<decltype(&curl_global_init)>(biblioteca.resolve("curl_global_init"));
    // completa is tested first, so a library that lacks a symbol is never initialised.
    if (!completa || !iniciar || iniciar(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return l; // stays loaded: QLibrary does not unload on destruction
}

} // namespace

const LibCurl *LibCurl::abrir()
{
    // C++ runs a local static's initialiser once, even when several threads make the first call
    // together.
    static const std::optional<LibCurl> abierta = cargar();
    return abierta ? &*abierta : nullptr;
}

const LibCurl &libcurl()
{
    return *LibCurl::abrir();
}
