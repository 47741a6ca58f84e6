/*
 * Loads the people through m_personas and builds their rows on each read. Bindings read them again
 * on cambio, which is sent when a load starts, when it ends and when the signed-in id changes.
 */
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
    // Each row's title is worked out with this id, so the rows must be read again although the
    // list itself is the same.
    Q_EMIT cambio();
}

QVariantList ListaDePersonas::filas() const
{
    QVariantList filas;
    for (const PersonaNas &p : m_personas.lista()) {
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
    m_personas.pedir(this, m_alcance->casa(), &ClienteCasa::personas, [this] { Q_EMIT cambio(); });
    Q_EMIT cambio();
}
