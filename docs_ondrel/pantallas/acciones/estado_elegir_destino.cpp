/*
 * Walks the folders in which a copy or move can land, starting from the list of places. `m_camino`
 * is the trail of folders entered; entrar() and volver() change it and then call recargar(), which
 * clears the rows and starts a numbered pedir(). When the answer comes, pedir() publishes rows,
 * writability and state together, unless a newer request has replaced it. The confirm button
 * depends on the current folder, its writability and the origins.
 */
#include "docs_ondrel/pantallas/acciones/estado_elegir_destino.h"

#include "docs_ondrel/pantallas/acciones/registro_acciones.h"
#include "docs_ondrel/piezas/nombre_de_lugar.h"

#include <QCollator>
#include <QCoreApplication>
#include <QVariantMap>
#include <algorithm>

using namespace Qt::StringLiterals;

EstadoElegirDestino::EstadoElegirDestino(QObject *parent)
    : QObject(parent)
{
}

void EstadoElegirDestino::setAlcance(AlcanceDocs *alcance)
{
    if (alcance == m_alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceChanged();
    // The trail is kept, so the new scope is asked for the folder already being shown.
    recargar();
}

void EstadoElegirDestino::setCopiar(bool copiar)
{
    if (copiar == m_copiar)
        return;
    m_copiar = copiar;
    Q_EMIT cambiado();
}

void EstadoElegirDestino::setOrigenes(const QStringList &origenes)
{
    if (origenes == m_origenes)
        return;
    m_origenes = origenes;
    Q_EMIT cambiado();
}

QString EstadoElegirDestino::titulo() const
{
    // Below the top there must be a folder in the trail, as constLast() needs one.
    if (!arriba())
        return m_camino.constLast().nombre;
    return m_copiar ? QCoreApplication::translate("Acciones", "Copy to…")
                    : QCoreApplication::translate("Acciones", "Move to…");
}

bool EstadoElegirDestino::confirmable() const
{
    return confirmable(!arriba(), carpeta(), m_escribible, m_origenes);
}

QString EstadoElegirDestino::textoConfirmar() const
{
    return m_copiar ? QCoreApplication::translate("Acciones", "Copy Here")
                    : QCoreApplication::translate("Acciones", "Move Here");
}

void EstadoElegirDestino::entrar(const QString &ruta, const QString &nombre)
{
    m_camino.append({nombre, ruta});
    recargar();
}

void EstadoElegirDestino::volver()
{
    if (m_camino.isEmpty())
        return;
    m_camino.removeLast();
    recargar();
}

void EstadoElegirDestino::recargar()
{
    // Cleared before the request goes out, so that nothing can be confirmed on the previous
    // folder's permission while the new one loads.
    m_escribible = false;
    m_estado = Cargando;
    m_filas.clear();
    Q_EMIT cambiado();
    // Without a scope the state stays at Cargando until setAlcance() brings one and reloads.
    if (m_alcance)
        pedir(++m_vuelta);
}

QCoro::Task<void> EstadoElegirDestino::pedir(quint64 vuelta)
{
    // The object may be destroyed during a wait, so what is needed is copied into locals first,
    // and members are not touched again until `yo` has been checked.
    const QPointer<EstadoElegirDestino> yo(this);
    const QPointer<ClienteDocs> cliente = m_alcance->cliente();
    const QString ruta = carpeta();
    const bool enLugares = arriba();
    const QStringList origenes = m_origenes;
    QVariantList filas;
    bool escribible = false;
    bool fallado = false;
    try {
        if (enLugares) {
            const QList<Lugar> lugares = co_await cliente->lugares();
            for (const Lugar &lugar : lugares) {
                filas.append(QVariantMap{{u"nombre"_s, NombreDeLugar::de(lugar)},
                                         {u"ruta"_s, lugar.ruta()},
                                         {u"lugar"_s, true},
                                         {u"tipo"_s, int(lugar.tipo())},
                                         {u"habilitada"_s, true}});
            }
        } else {
            const Contenido contenido = co_await cliente->carpeta(ruta);
            escribible = contenido.escribible();
            QList<Entrada> carpetas;
            for (const Entrada &e : contenido.entradas())
                if (e.carpeta())
                    carpetas.append(e);
            QCollator orden;
            orden.setCaseSensitivity(Qt::CaseInsensitive);
            // Names that differ only in case compare equal, and the stable sort leaves them in the
            // order they arrived.
            std::stable_sort(carpetas.begin(), carpetas.end(), [&orden](const Entrada &a, const Entrada &b) {
                return orden.compare(a.nombre(), b.nombre()) < 0;
            });
            for (const Entrada &e : carpetas) {
                // The folders being moved or copied, and those inside them, are listed but
                // disabled.
                filas.append(QVariantMap{{u"nombre"_s, e.nombre()},
                                         {u"ruta"_s, e.ruta()},
                                         {u"lugar"_s, false},
                                         {u"entrada"_s, QVariant::fromValue(e)},
                                         {u"habilitada"_s, !dentroDeOrigenes(e.ruta(), origenes)}});
            }
        }
    } catch (const std::exception &e) {
        qCDebug(registroAcciones) << "Docs: no se pudo:" << e.what();
        fallado = true;
    }
    // Entering a folder as request 4 and going back as request 5 makes the late answer to 4 stop
    // here, instead of filling the list with the wrong folder. `yo` is tested first because
    // `m_vuelta` is a member.
    if (!yo || vuelta != m_vuelta)
        co_return;
    m_filas = filas;
    m_escribible = escribible;
    m_estado = fallado ? Fallo : Listo;
    Q_EMIT cambiado();
}

bool EstadoElegirDestino::dentroDeOrigenes(const QString &ruta, const QStringList &origenes)
{
    return std::any_of(origenes.cbegin(), origenes.cend(), [&ruta](const QString &origen) {
        // The added slash limits the match to real descendants: origin "a/foto" covers "a/foto/x"
        // but not "a/fotos".
        return ruta == origen || ruta.startsWith(origen + u'/');
    });
}

QString EstadoElegirDestino::padreDe(const QString &ruta)
{
    const qsizetype barra = ruta.lastIndexOf(u'/');
    // "a/b.txt" gives "a", and a path without a slash gives an empty one.
    return barra < 0 ? QString() : ruta.left(barra);
}

bool EstadoElegirDestino::confirmable(bool dentro, const QString &carpeta, bool escribible,
                                      const QStringList &origenes)
{
    if (!dentro || !escribible || dentroDeOrigenes(carpeta, origenes))
        return false;
    // One origin already in this folder is enough to refuse it: with "a/x.txt" and "b/y.txt",
    // neither "a" nor "b" can be confirmed. This holds for copies as well as moves.
    return std::none_of(origenes.cbegin(), origenes.cend(),
                        [&carpeta](const QString &origen) { return padreDe(origen) == carpeta; });
}
