#include "docs_ondrel/pantallas/ajustes/lista_de_personas.h"

#include "docs_ondrel/pantallas/ajustes/reglas_de_personas.h"
#include "docs_ondrel/pantallas/ajustes/registros_en_qml.h"

using namespace Qt::StringLiterals;

void ListaDePersonas::ponerAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceChanged();
}

void ListaDePersonas::ponerMiId(qint64 id)
{
    if (m_miId == id)
        return;
    m_miId = id;
    Q_EMIT cambio();
}

QVariantList ListaDePersonas::filas() const
{
    QVariantList filas;
    for (const PersonaNas &p : m_personas) {
        filas.append(QVariantMap{
            {u"persona"_s, RegistrosEnQml::persona(p)},
            {u"titulo"_s, ReglasDePersonas::titulo(p.nombre, p.usuario, p.id, m_miId)},
            {u"subtitulo"_s, ReglasDePersonas::subtitulo(p.usuario, p.rol)},
            {u"inicial"_s, ReglasDePersonas::inicial(ReglasDePersonas::nombreVisible(p.nombre, p.usuario))},
        });
    }
    return filas;
}

void ListaDePersonas::recargar()
{
    if (!m_alcance)
        return;
    m_cargando = true;
    m_error = false;
    Q_EMIT cambio();
    pedir(m_alcance->casa(), ++m_vuelta);
}

QCoro::Task<> ListaDePersonas::pedir(ClienteCasa casa, int vuelta)
{
    QPointer<ListaDePersonas> yo(this);
    QList<PersonaNas> personas;
    bool fallo = false;
    try {
        personas = co_await casa.personas();
    } catch (...) {
        fallo = true;
    }
    if (!yo || vuelta != m_vuelta)
        co_return;
    m_personas = fallo ? QList<PersonaNas>{} : personas;
    m_error = fallo;
    m_cargando = false;
    Q_EMIT cambio();
}
