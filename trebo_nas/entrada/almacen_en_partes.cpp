/*
 * Stores values over the size limit as numbered pieces plus an index kept under the key itself.
 * Writing reads the old index, fills the other set, switches the index and then clears the old
 * set; that order is what keeps a readable value at each step. Reading follows the index and
 * accepts the joined pieces only when their digest matches. The text under the key decides between
 * plain value and index, so indiceDe is where the two are told apart.
 */
#include "entrada/almacen_en_partes.h"

#include "entrada/error_almacen.h"
#include "entrada/registro_entrada.h"

#include <QCryptographicHash>
#include <QStringList>

namespace {

const QString marcador = QStringLiteral("docs-partes/1 ");
constexpr int intentosDeLectura = 3;

QByteArray resumenDe(const QString &valor)
{
    return QCryptographicHash::hash(valor.toUtf8(), QCryptographicHash::Sha256).toHex();
}

int bytesUtf8(const QString &texto)
{
    return int(texto.toUtf8().size());
}

} // namespace

AlmacenEnPartes::AlmacenEnPartes(std::shared_ptr<AlmacenNas> base, int limite)
    : m_base(std::move(base))
    , m_limite(limite)
{
}

// Cuts greedily, counting UTF-8 bytes per character. With a limit of 4, "añoñ" counts 1, 3, 4 and
// then would reach 6, so it gives "año" and "ñ". An empty value gives no pieces.
QStringList AlmacenEnPartes::trocear(const QString &valor, int limite)
{
    QStringList piezas;
    QString actual;
    int bytes = 0;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        // A surrogate pair is one character of four bytes and stays in one piece.
        const bool par = c.isHighSurrogate() && i + 1 < valor.size() && valor.at(i + 1).isLowSurrogate();
        const int largo = par ? 4 : c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        // The emptiness test avoids an empty piece when a single character is larger than the
        // limit.
        if (bytes + largo > limite && !actual.isEmpty()) {
            piezas.append(actual);
            actual.clear();
            bytes = 0;
        }
        actual.append(c);
        if (par)
            actual.append(valor.at(++i));
        bytes += largo;
    }
    if (!actual.isEmpty())
        piezas.append(actual);
    return piezas;
}

// None means the text is a plain value. An index has the marker, the set, the count and the
// digest, as in "docs-partes/1 a 3 " followed by 64 hexadecimal digits.
std::optional<AlmacenEnPartes::Indice> AlmacenEnPartes::indiceDe(const QString &texto)
{
    if (!texto.startsWith(marcador))
        return std::nullopt;
    const QStringList partes = texto.mid(marcador.size()).split(u' ');
    if (partes.size() != 3 || (partes[0] != u"a" && partes[0] != u"b"))
        return std::nullopt;
    bool numero = false;
    const int cuantas = partes[1].toInt(&numero);
    const QByteArray resumen = partes[2].toLatin1();
    // The count bounds how many keys later loops read or delete; 64 is the length of a SHA-256 in
    // hexadecimal.
    if (!numero || cuantas < 1 || cuantas > maximoDePartes || resumen.size() != 64)
        return std::nullopt;
    return Indice{partes[0].at(0), cuantas, resumen};
}

QString AlmacenEnPartes::textoDeIndice(const Indice &indice)
{
    return marcador + indice.juego + u' ' + QString::number(indice.partes) + u' '
        + QString::fromLatin1(indice.resumen);
}

// Piece 0 of set a under the key "cuentas" is "cuentas#a.0"; numbering starts at zero.
QString AlmacenEnPartes::clavePieza(const QString &clave, QChar juego, int numero)
{
    return clave + u'#' + juego + u'.' + QString::number(numero);
}

// None covers both an absent key and a plain value: either way there are no indexed pieces to
// remove.
QCoro::Task<std::optional<AlmacenEnPartes::Indice>> AlmacenEnPartes::leerIndice(QString clave)
{
    const std::optional<QString> texto = co_await m_base->leer(clave);
    if (!texto)
        co_return std::nullopt;
    co_return indiceDe(*texto);
}

QCoro::Task<> AlmacenEnPartes::borrarPiezas(QString clave, Indice indice)
{
    // Every piece is tried, and the first failure is reported after all of them.
    std::exception_ptr primero;
    for (int i = 0; i < indice.partes; ++i) {
        const QString pieza = clavePieza(clave, indice.juego, i);
        try {
            co_await m_base->borrar(pieza);
        } catch (...) {
            if (!primero)
                primero = std::current_exception();
        }
    }
    if (primero)
        std::rethrow_exception(primero);
}

QCoro::Task<std::optional<QString>> AlmacenEnPartes::leer(QString clave)
{
    // The index is read again on each attempt, since a concurrent write may have switched sets and
    // deleted the pieces the earlier index named.
    for (int intento = 0; intento < intentosDeLectura; ++intento) {
        const std::optional<QString> texto = co_await m_base->leer(clave);
        if (!texto)
            co_return std::nullopt;
        const std::optional<Indice> indice = indiceDe(*texto);
        if (!indice)
            co_return texto;
        QString valor;
        bool completo = true;
        for (int i = 0; i < indice->partes && completo; ++i) {
            const QString clavePorLeer = clavePieza(clave, indice->juego, i);
            const std::optional<QString> pieza = co_await m_base->leer(clavePorLeer);
            // A missing piece ends this attempt and counts as a mismatch, not as an absent value.
            completo = pieza.has_value();
            if (completo)
                valor += *pieza;
        }
        if (completo && resumenDe(valor) == indice->resumen)
            co_return valor;
        qCDebug(registroEntrada) << "partes que no concuerdan, otra lectura:" << clave;
    }
    throw ErrorAlmacen(clave, QStringLiteral("las partes no concuerdan con su índice"));
}

QCoro::Task<> AlmacenEnPartes::escribir(QString clave, QString valor)
{
    // Must be read before anything is written: it decides which set is free and which pieces to
    // delete at the end.
    const std::optional<Indice> previo = co_await leerIndice(clave);

    // A short value that begins with the marker also goes into pieces; stored plainly, it could be
    // read back as an index.
    if (bytesUtf8(valor) <= m_limite && !valor.startsWith(marcador)) {
        co_await m_base->escribir(clave, valor);
    } else {
        const QStringList piezas = trocear(valor, m_limite);
        // Checked before the first write, so a refused value leaves the store untouched. With a
        // limit of 2,560 bytes, 64 pieces hold at most 163,840.
        if (piezas.size() > maximoDePartes)
            throw ErrorAlmacen(clave, QStringLiteral("el valor es demasiado grande"));
        // Set a in use gives b; set b, a plain value or an absent key gives a.
        const Indice nuevo{previo && previo->juego == u'a' ? u'b' : u'a', int(piezas.size()), resumenDe(valor)};
        // The exception is kept because co_await is not allowed inside a catch handler, and the
        // cleanup has to wait.
        std::exception_ptr fallo;
        try {
            for (int i = 0; i < piezas.size(); ++i) {
                const QString clavePorEscribir = clavePieza(clave, nuevo.juego, i);
                const QString pieza = piezas.at(i);
                co_await m_base->escribir(clavePorEscribir, pieza);
            }
            const QString indice = textoDeIndice(nuevo);
            // This write is the switch: until it happens, readers still follow the old content of
            // the key.
            co_await m_base->escribir(clave, indice);
        } catch (...) {
            fallo = std::current_exception();
        }
        if (fallo) {
            // The previous value stays whole; the new pieces written so far go.
            try {
                // Covers the full count, including pieces never written, which works because
                // deleting an absent key succeeds.
                co_await borrarPiezas(clave, nuevo);
            } catch (const std::exception &e) {
                qCDebug(registroEntrada) << "quedaron partes sin borrar:" << e.what();
            }
            std::rethrow_exception(fallo);
        }
    }

    // The new value is in place; pieces of the previous one that cannot be deleted now are
    // overwritten or deleted by the next write.
    if (previo) {
        const Indice anterior = *previo;
        try {
            co_await borrarPiezas(clave, anterior);
        } catch (const std::exception &e) {
            qCDebug(registroEntrada) << "quedaron partes sin borrar:" << e.what();
        }
    }
}

QCoro::Task<> AlmacenEnPartes::borrar(QString clave)
{
    const std::optional<Indice> previo = co_await leerIndice(clave);
    // The index goes first, so a failure among the pieces leaves an absent key instead of an index
    // to missing pieces.
    co_await m_base->borrar(clave);
    if (previo) {
        const Indice anterior = *previo;
        co_await borrarPiezas(clave, anterior);
    }
}
