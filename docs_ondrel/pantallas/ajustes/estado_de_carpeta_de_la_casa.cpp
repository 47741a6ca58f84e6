/*
 * Edits one house folder, showing a change before the server has agreed to it. `cambiarParaTodos`,
 * `marcar` and `renombrar` each fill one field of a `Cambios`; `guardar` applies it to `m_carpeta`
 * at once and `enviar` sends it, putting the earlier copy back on failure. Saving and removing
 * share `m_ocupado`, so only one of them is under way at a time. The people are loaded separately
 * by `pedirPersonas`.
 */
#include "docs_ondrel/pantallas/ajustes/estado_de_carpeta_de_la_casa.h"

#include "docs_ondrel/pantallas/ajustes/reglas_de_carpetas.h"
#include "docs_ondrel/pantallas/ajustes/reglas_de_personas.h"
#include "docs_ondrel/pantallas/ajustes/registros_en_qml.h"
#include "docs_ondrel/pantallas/texto_de_error_de_casa.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

void EstadoDeCarpetaDeLaCasa::ponerAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceChanged();
}

QVariantMap EstadoDeCarpetaDeLaCasa::carpeta() const
{
    return RegistrosEnQml::carpeta(m_carpeta);
}

void EstadoDeCarpetaDeLaCasa::ponerCarpeta(const QVariantMap &carpeta)
{
    m_carpeta = RegistrosEnQml::carpeta(carpeta);
    Q_EMIT cambio();
}

void EstadoDeCarpetaDeLaCasa::ponerMiId(qint64 id)
{
    if (m_miId == id)
        return;
    m_miId = id;
    Q_EMIT cambio();
}

QString EstadoDeCarpetaDeLaCasa::ubicacion() const
{
    if (m_carpeta.esta())
        return m_carpeta.ruta();
    return tr("%1 · Not on the NAS: it was moved or deleted").arg(m_carpeta.ruta());
}

QVariantList EstadoDeCarpetaDeLaCasa::personas() const
{
    QVariantList filas;
    for (const PersonaNas &p : m_personas.lista()) {
        // The tick comes from `m_carpeta` and not from the loaded list, so a change made by
        // `marcar` shows at once without asking for the people again.
        filas.append(QVariantMap{
            {u"id"_s, p.id},
            {u"titulo"_s, ReglasDePersonas::titulo(p.nombre, p.usuario, p.id, m_miId)},
            {u"usuario"_s, p.usuario},
            {u"inicial"_s, ReglasDePersonas::inicial(ReglasDePersonas::nombreVisible(p.nombre, p.usuario))},
            {u"marcada"_s, m_carpeta.personas().contains(p.id)},
        });
    }
    return filas;
}

QString EstadoDeCarpetaDeLaCasa::nombreNuevo(const QString &texto) const
{
    // " Fotos " becomes "Fotos"; ".fotos", "a/b" and the name the folder already has all give "",
    // which `renombrar` takes as nothing to save.
    const QString nombre = texto.trimmed();
    if (nombre.isEmpty() || nombre == m_carpeta.nombre() || nombre.contains(u'/')
        || nombre.contains(u'\\') || nombre.startsWith(u'.'))
        return {};
    return nombre;
}

void EstadoDeCarpetaDeLaCasa::pedirPersonas()
{
    if (!m_alcance)
        return;
    m_personas.pedir(this, m_alcance->casa(), &ClienteCasa::personas, [this] { Q_EMIT cambio(); });
    Q_EMIT cambio();
}

void EstadoDeCarpetaDeLaCasa::cambiarParaTodos(bool paraTodos)
{
    // Without this, a control writing back the current value would send a save that changes
    // nothing.
    if (paraTodos == m_carpeta.paraTodos())
        return;
    guardar({.paraTodos = paraTodos});
}

// The whole list of people is sent, not the single change, so the new list starts from the current
// one.
void EstadoDeCarpetaDeLaCasa::marcar(qint64 persona, bool marcada)
{
    QSet<qint64> conjunto(m_carpeta.personas().cbegin(), m_carpeta.personas().cend());
    if (marcada)
        conjunto.insert(persona);
    else
        conjunto.remove(persona);
    QList<qint64> lista(conjunto.cbegin(), conjunto.cend());
    // QSet has no fixed order, so sorting gives the same list for the same people: marking 2 when
    // 7 and 4 are there gives 2, 4, 7.
    std::sort(lista.begin(), lista.end());
    guardar({.personas = lista});
}

void EstadoDeCarpetaDeLaCasa::renombrar(const QString &texto)
{
    const QString nombre = nombreNuevo(texto);
    if (!nombre.isEmpty())
        guardar({.nombre = nombre}, tr("Renamed"));
}

void EstadoDeCarpetaDeLaCasa::guardar(const Cambios &cambios, const QString &alTerminar)
{
    // A change made during a save or a removal is dropped, not queued. Otherwise `antes` could be
    // a value the server has not accepted yet, and a failure would restore that.
    if (m_ocupado || !m_alcance)
        return;
    const CarpetaDeLaCasa antes = m_carpeta;
    // Fields left unset in `cambios` keep their old value: with only `nombre` given, `paraTodos`
    // and `personas` come from `antes`. The id, the path and `esta` are carried over as they are.
    m_carpeta = CarpetaDeLaCasa(antes.id(), antes.ruta(), cambios.nombre.value_or(antes.nombre()),
                                cambios.paraTodos.value_or(antes.paraTodos()),
                                cambios.personas.value_or(antes.personas()), antes.esta());
    m_ocupado = true;
    Q_EMIT cambio();
    enviar(m_alcance->casa(), antes, cambios, alTerminar);
}

QCoro::Task<> EstadoDeCarpetaDeLaCasa::enviar(ClienteCasa casa, CarpetaDeLaCasa antes, Cambios cambios,
                                               QString alTerminar)
{
    QPointer<EstadoDeCarpetaDeLaCasa> yo(this);
    std::exception_ptr fallo;
    try {
        co_await casa.cambiarCarpeta(antes.id(), cambios.nombre, cambios.paraTodos, cambios.personas);
    } catch (...) {
        fallo = std::current_exception();
    }
    if (!yo)
        co_return;
    // Released before the signals, so a slot that answers them can start another save.
    m_ocupado = false;
    if (fallo)
        m_carpeta = antes;
    // Needed on both outcomes: a failure has just put the old values back, and the view must show
    // them.
    Q_EMIT cambio();
    if (fallo) {
        Q_EMIT aviso(textoDeErrorDeCasa(fallo));
        co_return;
    }
    Q_EMIT lugaresCambiados();
    if (!alTerminar.isEmpty())
        Q_EMIT aviso(alTerminar);
}

void EstadoDeCarpetaDeLaCasa::quitar()
{
    if (!m_alcance)
        return;
    // Confirmed while a save was on its way: nothing is sent, and the person is told.
    if (m_ocupado) {
        Q_EMIT aviso(textoDeCambioEnCurso());
        return;
    }
    // Unlike `guardar`, this changes nothing in `m_carpeta` ahead of the answer, so a failure has
    // nothing to restore.
    m_ocupado = true;
    Q_EMIT cambio();
    // The notice is put together now because `ponerCarpeta` could set another folder during the
    // wait, and the name has to be that of the removed one.
    enviarQuitar(m_alcance->casa(), tr("“%1” was removed from Docs").arg(m_carpeta.nombre()));
}

QCoro::Task<> EstadoDeCarpetaDeLaCasa::enviarQuitar(ClienteCasa casa, QString aviso)
{
    QPointer<EstadoDeCarpetaDeLaCasa> yo(this);
    const qint64 id = m_carpeta.id();
    std::exception_ptr fallo;
    try {
        co_await casa.quitarCarpeta(id);
    } catch (...) {
        fallo = std::current_exception();
    }
    if (!yo)
        co_return;
    m_ocupado = false;
    Q_EMIT cambio();
    if (fallo) {
        // The parameter `aviso` hides the signal of the same name, hence `this->`.
        Q_EMIT this->aviso(textoDeErrorDeCasa(fallo));
        co_return;
    }
    Q_EMIT lugaresCambiados();
    Q_EMIT this->aviso(aviso);
    // Emitted last, so the places and the notice have been announced before a slot reacts to the
    // folder being gone.
    Q_EMIT quitada();
}
