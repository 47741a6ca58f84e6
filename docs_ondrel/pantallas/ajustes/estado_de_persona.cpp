/*
 * Holds one person's record for the screen and sends changes to it through ClienteCasa. Marking a
 * folder, changing the role, disconnecting the space and deleting share one path: the public
 * method checks its conditions and takes the turn in m_ocupado, a coroutine awaits the server, and
 * terminar gives the turn back and reports a failure. Folder marks change before the answer and
 * are put back on failure, while the role and the space change only once the server accepts.
 * Marking works only after pedirCarpetas has loaded the folders, because marcar looks the folder
 * up in that list.
 */
#include "docs_ondrel/pantallas/ajustes/estado_de_persona.h"

#include "docs_ondrel/pantallas/ajustes/reglas_de_carpetas.h"
#include "docs_ondrel/pantallas/ajustes/reglas_de_personas.h"
#include "docs_ondrel/pantallas/ajustes/registros_en_qml.h"
#include "docs_ondrel/pantallas/texto_de_error_de_casa.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void EstadoDePersona::ponerAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceChanged();
}

QVariantMap EstadoDePersona::persona() const
{
    return RegistrosEnQml::persona(m_persona);
}

void EstadoDePersona::ponerPersona(const QVariantMap &persona)
{
    m_persona = RegistrosEnQml::persona(persona);
    Q_EMIT cambio();
}

void EstadoDePersona::ponerMiId(qint64 id)
{
    if (m_miId == id)
        return;
    m_miId = id;
    Q_EMIT cambio();
}

QString EstadoDePersona::nombreVisible() const
{
    return ReglasDePersonas::nombreVisible(m_persona.nombre, m_persona.usuario);
}

QString EstadoDePersona::titulo() const
{
    return ReglasDePersonas::titulo(m_persona.nombre, m_persona.usuario, m_persona.id, m_miId);
}

QString EstadoDePersona::inicial() const
{
    return ReglasDePersonas::inicial(nombreVisible());
}

bool EstadoDePersona::verEspacio() const
{
    return m_persona.rol != "invitado"_L1;
}

QString EstadoDePersona::tituloEspacio() const
{
    return conEspacio() ? ReglasDePersonas::conectado(m_persona.espacio) : tr("Not connected");
}

QString EstadoDePersona::subtituloEspacio() const
{
    return conEspacio() ? m_persona.espacio
                        : tr("%1 connects it in Settings with their NAS user.").arg(nombreVisible());
}

QVariantList EstadoDePersona::carpetas() const
{
    QVariantList filas;
    for (const CarpetaDeLaCasa &c : m_carpetas.lista()) {
        // A folder for everyone shows as checked although its id isn't kept in m_marcadas; the
        // other folders stay unchecked until a load has filled the set.
        const bool marcada = c.paraTodos() || (m_marcadas && m_marcadas->contains(c.id()));
        filas.append(QVariantMap{
            {u"id"_s, c.id()},
            {u"nombre"_s, c.nombre()},
            {u"subtitulo"_s, c.paraTodos() ? ReglasDeCarpetas::resumen(true, true, 0) : c.ruta()},
            {u"esta"_s, c.esta()},
            {u"paraTodos"_s, c.paraTodos()},
            {u"marcada"_s, marcada},
            {u"inerte"_s, c.paraTodos() || m_ocupado},
        });
    }
    return filas;
}

void EstadoDePersona::pedirCarpetas()
{
    if (!m_alcance)
        return;
    m_carpetas.pedir(this, m_alcance->casa(), &ClienteCasa::carpetas, [this] { marcarCargadas(); });
    Q_EMIT cambio();
}

// Folders for everyone are left out, so the set holds only individual grants. With folder 3 for
// everyone and this person listed in 5 but not in 8, the set becomes {5}.
void EstadoDePersona::marcarCargadas()
{
    // A failed load keeps the marks from the last good one, and cambio still goes out so the
    // screen can show the error.
    if (!m_carpetas.error()) {
        QSet<qint64> marcadas;
        for (const CarpetaDeLaCasa &c : m_carpetas.lista()) {
            if (!c.paraTodos() && c.personas().contains(m_persona.id))
                marcadas.insert(c.id());
        }
        m_marcadas = marcadas;
    }
    Q_EMIT cambio();
}

// A caller that gets false must stop there: the flag belongs to the change under way, and that
// change's terminar clears it. After true, the caller can read m_alcance without another check.
bool EstadoDePersona::empezar()
{
    if (m_ocupado || !m_alcance)
        return false;
    m_ocupado = true;
    Q_EMIT cambio();
    return true;
}

bool EstadoDePersona::terminar(std::exception_ptr fallo)
{
    // Cleared before cambio, so bindings that read the properties again on that signal already see
    // the controls enabled.
    m_ocupado = false;
    Q_EMIT cambio();
    if (fallo)
        Q_EMIT aviso(textoDeErrorDeCasa(fallo));
    return !fallo;
}

void EstadoDePersona::marcar(qint64 carpeta, bool marcada)
{
    const auto cual = std::find_if(m_carpetas.lista().cbegin(), m_carpetas.lista().cend(),
                                   [carpeta](const CarpetaDeLaCasa &c) { return c.id() == carpeta; });
    if (cual == m_carpetas.lista().cend() || cual->paraTodos())
        return;
    const QSet<qint64> antes = m_marcadas.value_or(QSet<qint64>{});
    QSet<qint64> nuevas = antes;
    if (marcada)
        nuevas.insert(carpeta);
    else
        nuevas.remove(carpeta);
    // Taken only after the checks above, since an early return after this point would leave the
    // screen busy with no coroutine to end it.
    if (!empezar())
        return;
    m_marcadas = nuevas;
    Q_EMIT cambio();
    // The request carries the whole set, not the difference: with {5} marked, checking 8 sends 5
    // and 8. QSet has no fixed order, so the ids are sorted to make the same marks give the same
    // list.
    QList<qint64> lista(nuevas.cbegin(), nuevas.cend());
    std::sort(lista.begin(), lista.end());
    enviarMarcas(m_alcance->casa(), antes, lista);
}

QCoro::Task<> EstadoDePersona::enviarMarcas(ClienteCasa casa, QSet<qint64> antes, QList<qint64> nuevas)
{
    // The screen can be destroyed while the request is on its way. The guard lives in the
    // coroutine's frame and turns null then, so it must be tested after the await and before
    // touching members.
    QPointer<EstadoDePersona> yo(this);
    const qint64 id = m_persona.id;
    std::exception_ptr fallo;
    try {
        co_await casa.carpetasDePersona(id, nuevas);
    } catch (...) {
        fallo = std::current_exception();
    }
    if (!yo)
        co_return;
    // Put back before terminar, whose cambio then makes the screen read the restored marks.
    if (fallo)
        m_marcadas = antes;
    if (terminar(fallo) && soyYo())
        Q_EMIT lugaresCambiados();
}

void EstadoDePersona::cambiarRol(const QString &rol)
{
    // The order matters: empezar comes last because it sets the busy flag, and choosing the role
    // the person already has must not start a change.
    if (soyYo() || rol == m_persona.rol || !empezar())
        return;
    enviarRol(m_alcance->casa(), rol);
}

QCoro::Task<> EstadoDePersona::enviarRol(ClienteCasa casa, QString rol)
{
    QPointer<EstadoDePersona> yo(this);
    const qint64 id = m_persona.id;
    std::exception_ptr fallo;
    PersonaNas nueva;
    try {
        nueva = co_await casa.cambiarRol(id, rol);
    } catch (...) {
        fallo = std::current_exception();
    }
    if (!yo)
        co_return;
    // The server's answer replaces the whole record, not just the role. After a failure the old
    // record stays, so the screen goes back to the role it had.
    if (!fallo)
        m_persona = nueva;
    terminar(fallo);
}

void EstadoDePersona::desconectarEspacio()
{
    if (!conEspacio() || !empezar())
        return;
    enviarDesconexion(m_alcance->casa());
}

QCoro::Task<> EstadoDePersona::enviarDesconexion(ClienteCasa casa)
{
    QPointer<EstadoDePersona> yo(this);
    const qint64 id = m_persona.id;
    std::exception_ptr fallo;
    try {
        co_await casa.desconectarEspacioDe(id);
    } catch (...) {
        fallo = std::current_exception();
    }
    if (!yo)
        co_return;
    if (!fallo)
        m_persona.espacio.clear();
    // Removing another person's space doesn't alter the places of whoever is signed in, so the
    // signal is kept for one's own record.
    if (terminar(fallo) && soyYo())
        Q_EMIT lugaresCambiados();
}

void EstadoDePersona::eliminar()
{
    if (soyYo() || !m_alcance)
        return;
    // Confirmed while another change was on its way: nothing is sent, and the person is told.
    if (m_ocupado) {
        Q_EMIT aviso(textoDeCambioEnCurso());
        return;
    }
    // Sure to succeed here, as both of its conditions were tested above; they are tested apart
    // because empezar alone would refuse without a message.
    empezar();
    enviarEliminacion(m_alcance->casa(), tr("%1 was removed from Docs").arg(nombreVisible()));
}

QCoro::Task<> EstadoDePersona::enviarEliminacion(ClienteCasa casa, QString aviso)
{
    QPointer<EstadoDePersona> yo(this);
    const qint64 id = m_persona.id;
    std::exception_ptr fallo;
    try {
        co_await casa.eliminarPersona(id);
    } catch (...) {
        fallo = std::current_exception();
    }
    if (!yo)
        co_return;
    if (terminar(fallo)) {
        // The parameter hides the signal of the same name, hence the explicit this.
        Q_EMIT this->aviso(aviso);
        Q_EMIT eliminada();
    }
}
