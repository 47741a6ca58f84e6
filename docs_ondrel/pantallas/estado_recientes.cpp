/*
 * Reads the recent files from the preferences at each call and keeps no copy, so the rows shown
 * and the file opened come from the list as it stands then. A change in the preferences is passed
 * on as cambio, which makes QML read the rows again.
 */
#include "docs_ondrel/pantallas/estado_recientes.h"

#include "docs_ondrel/pantallas/apertura.h"
#include "docs_ondrel/pantallas/registro_pantallas_docs.h"

void EstadoRecientes::setAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    // Without this the former preferences would go on raising cambio here.
    disconnect(m_preferencias);
    m_alcance = alcance;
    if (m_alcance && m_alcance->preferencias())
        m_preferencias = connect(m_alcance->preferencias(), &Preferencias::cambiado, this, &EstadoRecientes::cambio);
    Q_EMIT cambio();
}

QList<Entrada> EstadoRecientes::entradas() const
{
    if (!m_alcance || !m_alcance->preferencias())
        return {};
    try {
        return m_alcance->preferencias()->recientes(m_alcance->cuenta());
    } catch (const std::exception &error) {
        // A list that cannot be read is an empty one.
        qCDebug(registroPantallasDocs) << "Docs: no se pudo:" << error.what();
        return {};
    }
}

QVariantList EstadoRecientes::filas() const
{
    QVariantList filas;
    for (const Entrada &entrada : entradas()) {
        filas.append(QVariantMap{
            {QStringLiteral("entrada"), QVariant::fromValue(entrada)},
            {QStringLiteral("donde"), carpetaMadre(entrada.ruta()).value_or(QString())},
        });
    }
    return filas;
}

std::optional<QString> EstadoRecientes::carpetaMadre(const QString &ruta)
{
    const QStringList piezas = ruta.split(u'/');
    // "a/b/c.txt" gives three pieces and so "b"; "c.txt" gives one piece and no parent.
    if (piezas.size() < 2)
        return std::nullopt;
    return piezas.at(piezas.size() - 2);
}

QVariantMap EstadoRecientes::abrir(int fila)
{
    const QList<Entrada> lista = entradas();
    // The list is read afresh, so a row taken from an older one may lie past its end.
    if (fila < 0 || fila >= lista.size())
        return {};
    return apertura::abrirArchivo(m_alcance, lista, lista.at(fila));
}
