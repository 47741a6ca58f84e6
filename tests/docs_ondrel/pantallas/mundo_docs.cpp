/*
 * Builds what the screen tests stand on: a Mundo whose session gets its clients from a factory of
 * ClienteNasDocs, preferences kept in an ini file in a temporary folder, and sign-ins with the
 * demo accounts on the world the constructor has already started.
 */
#include "mundo_docs.h"

#include "docs_ondrel/api/cliente_nas_docs.h"

MundoDocs::MundoDocs()
{
    Mundo::Opciones opciones;
    opciones.fabrica = [](OpcionesCliente deCliente) -> std::unique_ptr<ClienteNas> {
        return std::make_unique<ClienteNasDocs>(std::move(deCliente));
    };
    m_mundo = std::make_unique<Mundo>(opciones);
    m_preferencias = std::make_unique<Preferencias>(
        std::make_unique<QSettings>(m_carpeta.filePath(QStringLiteral("preferencias.ini")), QSettings::IniFormat));
    m_mundo->arrancar();
}

void MundoDocs::entrarComoAna()
{
    m_mundo->entrar(QString::fromLatin1(prueba::demo::usuarioAna), QString::fromLatin1(prueba::demo::claveAna));
}

void MundoDocs::entrarComoBeto()
{
    m_mundo->entrar(QString::fromLatin1(prueba::demo::usuarioBeto), QString::fromLatin1(prueba::demo::claveBeto));
}
