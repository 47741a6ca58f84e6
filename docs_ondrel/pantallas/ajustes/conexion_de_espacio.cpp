/*
 * Sends a NAS user name and password and reports the outcome. `conectar` checks the fields, sets
 * `m_ocupado` and starts `enviar`, which works on its own copies of the client, the row pointer
 * and the credentials. After the wait the row is told first, and the sheet's own state and signals
 * follow only if the sheet still exists.
 */
#include "docs_ondrel/pantallas/ajustes/conexion_de_espacio.h"

#include "docs_ondrel/pantallas/texto_de_error_de_casa.h"
#include "tema/vibracion.h"

void ConexionDeEspacio::ponerAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceChanged();
}

void ConexionDeEspacio::ponerUsuario(const QString &usuario)
{
    if (m_usuario == usuario)
        return;
    m_usuario = usuario;
    Q_EMIT cambio();
}

void ConexionDeEspacio::ponerClave(const QString &clave)
{
    if (m_clave == clave)
        return;
    m_clave = clave;
    Q_EMIT cambio();
}

void ConexionDeEspacio::conectar()
{
    if (m_ocupado || !m_alcance)
        return;
    const QString usuario = m_usuario.trimmed();
    // A user name made of spaces counts as empty; a password of spaces does not, since it goes out
    // as typed.
    if (usuario.isEmpty() || m_clave.isEmpty()) {
        m_error = tr("Fill in both fields");
        Q_EMIT cambio();
        return;
    }
    m_ocupado = true;
    m_error.clear();
    Q_EMIT cambio();
    enviar(m_alcance->casa(), m_espacioPropio, usuario, m_clave);
}

QCoro::Task<> ConexionDeEspacio::enviar(ClienteCasa casa, QPointer<EspacioPropio> espacioPropio, QString usuario,
                                        QString clave)
{
    QPointer<ConexionDeEspacio> yo(this);
    std::exception_ptr fallo;
    QString espacio;
    try {
        espacio = co_await casa.conectarEspacio(usuario, clave);
    } catch (...) {
        // Kept for later, because the steps after the wait depend on both the outcome and on
        // whether the sheet is still there.
        fallo = std::current_exception();
    }
    if (!fallo)
        Vibracion::instancia()->confirmado();
    // The row and Browse learn of the connection whether or not the sheet is still open.
    if (!fallo && espacioPropio)
        espacioPropio->conectadoEn(espacio);
    if (!yo)
        co_return;
    m_ocupado = false;
    if (fallo) {
        m_clave.clear();
        m_error = textoDeErrorDeCasa(fallo);
    }
    Q_EMIT cambio();
    if (!fallo)
        Q_EMIT conectado(espacio);
}
