/*
 * Turns what two sides hold under one name into an action, without touching disk or network.
 * decidir settles existence first, then kind, and compares size and time only when both sides are
 * files. The other functions judge names: whether one fits on the target, and which of a list
 * would share a key there.
 */
#include "decision_de_sincronia.h"

#include "nombre_local.h"
#include "rutas.h"

#include <QHash>
#include <cstdlib>

namespace sincronia {

namespace {

// Most file systems, the NAS's among them, take names of up to 255 bytes.
constexpr qsizetype largoMaximo = 255;

bool mismoArchivo(const Lado &origen, const Lado &destino, Sentido sentido)
{
    if (origen.tamano != destino.tamano)
        return false;
    if (!origen.modificadoMs || !destino.modificadoMs)
        return true;
    // Whole seconds, rounded down, as the NAS writes its times.
    const auto segundos = [](qint64 ms) { return ms / 1000 - (ms % 1000 < 0 ? 1 : 0); };
    // Division truncates towards zero, hence the correction in segundos: -1 ms falls in second -1,
    // not 0.
    const qint64 delOrigen = segundos(*origen.modificadoMs);
    const qint64 delDestino = segundos(*destino.modificadoMs);
    if (sentido == Sentido::subir)
        return delOrigen <= delDestino;
    // For downloads, 1000 s against 1001 s is the same file; against 1002 s it is sent.
    return std::llabs(delOrigen - delDestino) <= 1;
}

} // namespace

Accion decidir(const Lado &origen, const Lado &destino, Sentido sentido, bool borrar)
{
    if (!origen.existe)
        return destino.existe ? (borrar ? Accion::eliminar : Accion::sobra) : Accion::igual;
    if (!destino.existe)
        return origen.carpeta ? Accion::crearCarpeta : Accion::enviar;
    if (origen.carpeta != destino.carpeta)
        return borrar ? Accion::reemplazar : Accion::conflicto;
    if (origen.carpeta)
        return Accion::recorrer;
    return mismoArchivo(origen, destino, sentido) ? Accion::igual : Accion::enviar;
}

std::optional<QString> porQueNoCabe(const QString &nombre, Sentido sentido)
{
    // Counted in UTF-8 bytes, not characters: 128 times "ñ" is 256 bytes and too long.
    if (nombre.toUtf8().size() > largoMaximo)
        return QStringLiteral("nombre_largo");
    if (sentido == Sentido::bajar)
        return nombreLocal(nombre) == nombre ? std::nullopt : std::optional(QStringLiteral("nombre_imposible"));
    if (nombre.startsWith(QLatin1Char('.')))
        return QStringLiteral("nombre_con_punto");
    for (const QChar c : nombre)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QStringLiteral("nombre_imposible");
    if (!rutas::nombreValido(nombre))
        return QStringLiteral("nombre_imposible");
    return std::nullopt;
}

QString clave(const QString &nombre, bool distingueMayusculas)
{
    return distingueMayusculas ? nombre : nombre.toCaseFolded();
}

QSet<QString> chocan(const QStringList &nombres, bool distingueMayusculas)
{
    QSet<QString> chocan;
    // Holds the first name seen under each key, so that it can be reported once a second one
    // arrives: "A.txt" and "a.txt" share a key when case is not told apart, and both are returned.
    QHash<QString, QString> primero;
    for (const QString &nombre : nombres) {
        const QString llave = clave(nombre, distingueMayusculas);
        const auto ya = primero.constFind(llave);
        if (ya == primero.constEnd()) {
            primero.insert(llave, nombre);
            continue;
        }
        chocan.insert(*ya);
        chocan.insert(nombre);
    }
    return chocan;
}

} // namespace sincronia
