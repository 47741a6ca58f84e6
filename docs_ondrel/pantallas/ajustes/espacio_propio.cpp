/*
 * Keeps the person's NAS space in an optional: no value means not known yet, an empty path means
 * not connected, and any other text is the connected path. Setting a new `alcance` calls
 * `averiguar`; the server's answer, a disconnection or `conectadoEn` then replaces the value and
 * emits `cambio`. Each of the two flags stops a second request of its kind while one is under way.
 */
#include "docs_ondrel/pantallas/ajustes/espacio_propio.h"

#include "docs_ondrel/pantallas/ajustes/reglas_de_personas.h"
#include "docs_ondrel/pantallas/texto_de_error_de_casa.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(registroAjustes, "docs.ajustes")

void EspacioPropio::ponerAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceChanged();
    averiguar();
}

QString EspacioPropio::subtitulo() const
{
    if (!m_espacio)
        return {};
    return conectado() ? conectadoA() : tr("Not connected");
}

QString EspacioPropio::conectadoA() const
{
    return ReglasDePersonas::conectado(espacio());
}

void EspacioPropio::averiguar()
{
    if (m_espacio || m_preguntando || !m_alcance)
        return;
    m_preguntando = true;
    preguntar(m_alcance->casa());
}

QCoro::Task<> EspacioPropio::preguntar(ClienteCasa casa)
{
    QPointer<EspacioPropio> yo(this);
    try {
        const PersonaNas persona = co_await casa.yo();
        if (!yo)
            co_return;
        m_preguntando = false;
        m_espacio = persona.espacio;
        Q_EMIT cambio();
    } catch (const std::exception &fallo) {
        qCWarning(registroAjustes).noquote() << "Docs: no se pudo saber el espacio:" << fallo.what();
        // The space stays unknown and the flag is released, so a later `averiguar` can ask again.
        if (yo)
            m_preguntando = false;
    }
}

void EspacioPropio::desconectar()
{
    if (!conectado() || m_desconectando || !m_alcance)
        return;
    m_desconectando = true;
    enviarDesconexion(m_alcance->casa());
}

QCoro::Task<> EspacioPropio::enviarDesconexion(ClienteCasa casa)
{
    QPointer<EspacioPropio> yo(this);
    std::exception_ptr fallo;
    try {
        co_await casa.desconectarEspacio();
    } catch (...) {
        fallo = std::current_exception();
    }
    if (!yo)
        co_return;
    m_desconectando = false;
    if (fallo) {
        Q_EMIT aviso(textoDeErrorDeCasa(fallo));
        co_return;
    }
    // Set but empty, which reads as not connected. Resetting the optional would make the space
    // unknown again, and `subtitulo` would go blank instead of saying "Not connected".
    m_espacio = QString();
    Q_EMIT cambio();
    Q_EMIT lugaresCambiados();
}

void EspacioPropio::conectadoEn(const QString &espacio)
{
    m_espacio = espacio;
    Q_EMIT cambio();
    Q_EMIT lugaresCambiados();
    Q_EMIT aviso(tr("Your NAS space is connected"));
}
