/*
 * Makes a coroutine sign-in look synchronous: the coroutine raises a flag on the caller's stack,
 * and the caller runs the event loop until it sees it.
 */
#include "entrar_para_medir.h"

#include "docs_ondrel/api/cliente_nas_docs.h"

#include <QCoreApplication>

namespace {

QCoro::Task<> entrar(ClienteNasDocs *nas, QString usuario, QString clave, bool *listo)
{
    // The strings are taken by value, so the coroutine's frame holds its own copies across this
    // suspension.
    co_await nas->entrar(usuario, clave);
    *listo = true;
}

} // namespace

void entrarParaMedir(ClienteNasDocs &nas, const QString &usuario, const QString &clave)
{
    bool dentro = false;
    entrar(&nas, usuario, clave, &dentro);
    while (!dentro)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
