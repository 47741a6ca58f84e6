/*
 * Builds a signed-in client and its surroundings in one constructor, which returns only after the
 * sign-in coroutine has raised its flag.
 */
#include "sesion_para_medir.h"

#include <QCoreApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

OpcionesCliente opcionesPara(const QString &base, QNetworkAccessManager *red)
{
    OpcionesCliente opciones;
    opciones.base = QUrl(base);
    opciones.red = red;
    return opciones;
}

QCoro::Task<> entrar(ClienteNasDocs *nas, QString usuario, QString clave, bool *listo)
{
    co_await nas->entrar(usuario, clave);
    *listo = true;
}

} // namespace

// Members are built in the order the class declares them: the network manager before the client
// that gets its address, the folder before the settings file inside it, and the scope last,
// because it points at both client and preferences.
SesionParaMedir::SesionParaMedir(const QString &base, const QString &usuario, const QString &clave)
    : m_nas(opcionesPara(base, &m_red))
    , m_preferencias(std::make_unique<QSettings>(m_carpeta.filePath(u"p.ini"_s), QSettings::IniFormat))
    , m_alcance(&m_nas, &m_preferencias, u"bench"_s, PlataformaDocs{})
{
    bool dentro = false;
    entrar(&m_nas, usuario, clave, &dentro);
    while (!dentro)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
