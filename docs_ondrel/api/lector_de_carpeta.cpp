/*
 * Parses a folder listing straight from its UTF-8 bytes into a Contenido, without building a JSON
 * tree. A reader holds a cursor, m_p, that advances towards m_fin; listado, miembros and entrada
 * descend through the structure, and the value readers leave the cursor just past what they
 * consumed. Long entry lists are cut into pieces at guessed positions and read in parallel by
 * separate readers, after which listaEnTramos joins them in order and rereads those whose guess
 * was wrong. Failures are thrown as ErrorDeForma, by roto() for malformed JSON and by tipo() for a
 * value of the wrong kind.
 */
#include "lector_de_carpeta.h"

#include "docs_ondrel/api/error_de_forma.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Bounds the recursion of saltarValor, so that deep nesting ends in an error and not in an
// exhausted stack.
constexpr int profundidadMaxima = 512;
constexpr qsizetype bytesPorTramo = 256 * 1024;

// N includes the literal's terminating null, hence N - 1. The sizes are compared first so that
// memcmp stays inside the key.
template<qsizetype N>
bool esClave(QByteArrayView clave, const char (&nombre)[N])
{
    return clave.size() == N - 1 && std::memcmp(clave.data(), nombre, N - 1) == 0;
}

bool utf8Valido(const unsigned char *p, const unsigned char *fin)
{
    while (p < fin) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int siguen = 0;
        char32_t punto = 0;
        if ((c & 0xe0) == 0xc0) {
            siguen = 1;
            punto = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            siguen = 2;
            punto = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            siguen = 3;
            punto = c & 0x07;
        } else {
            return false;
        }
        // The lead byte counts in fin - p, so a sequence needs siguen + 1 bytes left.
        if (fin - p <= siguen)
            return false;
        for (int i = 1; i <= siguen; ++i) {
            if ((p[i] & 0xc0) != 0x80)
                return false;
            // C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9. C0 80 gives 0, which is below the
            // two-byte minimum of 0x80 and is refused as overlong.
            punto = (punto << 6) | (p[i] & 0x3f);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        static constexpr char32_t minimos[] = {0, 0x80, 0x800, 0x10000};
        if (punto < minimos[siguen] || (punto >= 0xd800 && punto <= 0xdfff) || punto > 0x10ffff)
            return false;
        p += siguen + 1;
    }
    return true;
}

int hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Where the first entry at or past `desde` seems to start: a '{' after a ',' after a '}', with
// spaces between them. Nothing when there is none.
const char *comienzoProbable(const char *inicio, const char *desde, const char *fin)
{
    auto esEspacio = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    for (const char *p = desde; p < fin; ++p) {
        p = static_cast<const char *>(std::memchr(p, '{', fin - p));
        if (!p)
            return nullptr;
        // q walks backwards over spaces, the comma and spaces again, and may pass `desde` but not
        // `inicio`.
        const char *q = p;
        while (q > inicio && esEspacio(q[-1]))
            --q;
        if (q == inicio || q[-1] != ',')
            continue;
        --q;
        while (q > inicio && esEspacio(q[-1]))
            --q;
        // This is a guess: the same bytes can sit inside a text or a nested list. listaEnTramos
        // checks it against the point where the piece before ended.
        if (q > inicio && q[-1] == '}')
            return p;
    }
    return nullptr;
}

} // namespace

Contenido LectorDeCarpeta::leer(QByteArrayView json)
{
    return leer(json, 0);
}

// A `partes` of 1 keeps the reading on the calling thread, and a larger number forces that many
// pieces whatever the size.
Contenido LectorDeCarpeta::leer(QByteArrayView json, int partes)
{
    LectorDeCarpeta lector(json.data(), json.data() + json.size(), partes);
    Contenido contenido = lector.listado();
    lector.espacios();
    // Anything but spaces after the closing brace makes the whole document malformed.
    if (lector.m_p != lector.m_fin)
        lector.roto();
    return contenido;
}

// `partes` 0: as many as the listing's size is worth.
LectorDeCarpeta::LectorDeCarpeta(const char *desde, const char *fin, int partes)
    : m_p(desde)
    , m_fin(fin)
    , m_partes(partes)
{
}

Contenido LectorDeCarpeta::listado()
{
    espacios();
    if (m_p == m_fin || *m_p != '{') {
        saltarValor(0); // a document that is no JSON at all is reported as such
        tipo("carpeta");
    }
    bool conRuta = false;
    bool escribible = false;
    QList<Entrada> entradas;
    // Keys may come in any order, and the last one wins when a key is repeated.
    miembros([&](QByteArrayView clave) {
        if (esClave(clave, "ruta")) {
            if (esNulo())
                tipo("ruta");
            // Read for its checks and to move the cursor past it; the text itself is dropped.
            texto();
            conRuta = true;
        } else if (esClave(clave, "escribible")) {
            escribible = esNulo() ? false : booleano();
        } else if (esClave(clave, "entradas")) {
            // Cleared before the null check, so that a null after an earlier list leaves no
            // entries.
            entradas.clear();
            if (esNulo())
                return;
            entradas = lista();
        } else {
            saltarValor(1);
        }
    });
    if (!conRuta)
        tipo("ruta");
    return Contenido(escribible, std::move(entradas));
}

Entrada LectorDeCarpeta::entrada()
{
    if (m_p == m_fin || *m_p != '{') {
        saltarValor(2);
        tipo("entrada");
    }
    // Optional, so that a missing key can be told from an empty text. Decoding waits until both
    // are known, since the name may come before the path.
    std::optional<TextoLeido> nombre, ruta;
    bool carpeta = false;
    qint64 tamano = 0;
    std::optional<qint64> modificado;
    QString tipoMime;
    miembros([&](QByteArrayView clave) {
        if (esClave(clave, "nombre")) {
            if (esNulo())
                tipo("nombre");
            nombre = textoLeido();
        } else if (esClave(clave, "ruta")) {
            if (esNulo())
                tipo("ruta");
            ruta = textoLeido();
        } else if (esClave(clave, "carpeta")) {
            carpeta = esNulo() ? false : booleano();
        } else if (esClave(clave, "tamano")) {
            tamano = esNulo() ? 0 : entero().value_or(0);
        } else if (esClave(clave, "modificado")) {
            modificado = esNulo() ? std::nullopt : fecha();
        } else if (esClave(clave, "tipo")) {
            tipoMime = esNulo() ? QString() : tipoConocido();
        } else {
            saltarValor(3);
        }
    });
    if (!nombre)
        tipo("nombre");
    if (!ruta)
        tipo("ruta");
    // The path is decoded first because the name may share its buffer. Moving textoRuta afterwards
    // hands over that same buffer, so the sharing holds.
    QString textoRuta = ruta->aTexto();
    QString textoNombre = nombreDentroDeRuta(*nombre, *ruta, textoRuta);
    return Entrada(std::move(textoNombre), std::move(textoRuta), carpeta, tamano, modificado, std::move(tipoMime));
}

LectorDeCarpeta::TextoLeido LectorDeCarpeta::textoLeido()
{
    TextoLeido leido;
    const char *antes = m_p;
    if (!textoCrudo(leido.crudo)) {
        m_p = antes;
        leido.decodificado = texto();
        leido.crudo = {};
    }
    return leido;
}

QString LectorDeCarpeta::TextoLeido::aTexto() const
{
    // The pointer tells the two forms apart, not the size: an empty text without escapes still
    // points into the input.
    return crudo.data() ? QString::fromUtf8(crudo) : decodificado;
}

// An entry's path nearly always ends in "/" and its name: the name is then the end of the path's
// own text, one allocation instead of two for each entry of a large folder.
QString LectorDeCarpeta::nombreDentroDeRuta(const TextoLeido &nombre, const TextoLeido &ruta, QString &textoRuta)
{
    const QByteArrayView n = nombre.crudo;
    const QByteArrayView r = ruta.crudo;
    // Both must be raw bytes, and the size check keeps the index of the '/' in range. For
    // "docs/año.txt" and "año.txt" the sizes are 13 and 8 bytes, so the '/' is looked for at index
    // 4.
    if (!n.data() || !r.data() || n.isEmpty() || r.size() <= n.size() || r[r.size() - n.size() - 1] != '/'
        || !r.endsWith(n))
        return nombre.aTexto();
    // UTF-16 units of the (valid UTF-8) name: one per sequence, two for those past U+FFFF.
    qsizetype unidades = 0;
    for (const char c : n) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xc0) != 0x80)
            unidades += b >= 0xf0 ? 2 : 1;
    }
    QString::DataPointer &datos = textoRuta.data_ptr();
    // Without a counted buffer there is nothing to share. The name must also be shorter than the
    // path it is cut from.
    if (!datos.d_ptr() || unidades >= datos.size)
        return nombre.aTexto();
    // The DataPointer built below takes over a reference without adding one, so it is counted
    // here; otherwise the buffer would be freed while the other text still used it. In
    // "docs/año.txt" the 7 units of the name start at 12 - 7 = 5.
    datos.d_ptr()->ref();
    return QString(QString::DataPointer(datos.d_ptr(), datos.data() + datos.size - unidades, unidades));
}

// A date without escapes is read from its bytes, without a text of its own.
std::optional<qint64> LectorDeCarpeta::fecha()
{
    const char *antes = m_p;
    QByteArrayView crudo;
    // The limit is the size of the buffer on the stack; longer texts take the general path below.
    if (textoCrudo(crudo) && crudo.size() <= 64) {
        std::array<char16_t, 64> unidades;
        bool ascii = true;
        for (qsizetype i = 0; i < crudo.size(); ++i) {
            const auto b = static_cast<unsigned char>(crudo[i]);
            ascii = ascii && b < 0x80;
            unidades[i] = b;
        }
        if (ascii)
            return Entrada::leerFecha(QStringView(unidades.data(), crudo.size()));
    }
    // textoCrudo may already have moved past the text, so the cursor goes back before texto()
    // reads it again.
    m_p = antes;
    return Entrada::leerFecha(texto());
}

// Calls alMiembro with the cursor on the member's value. The callback must consume exactly that
// value, because a ',' or the closing '}' is expected next. The key it receives is a view that may
// point into a local buffer, so it must not be kept after the call.
template<typename AlMiembro>
void LectorDeCarpeta::miembros(AlMiembro alMiembro)
{
    esperar('{');
    espacios();
    if (es('}'))
        return;
    // A comma demands another key, so a trailing comma before '}' is an error.
    do {
        espacios();
        QByteArrayView crudo;
        QByteArray decodificada;
        if (!textoCrudo(crudo)) {
            decodificada = texto().toUtf8();
            crudo = decodificada;
        }
        espacios();
        esperar(':');
        espacios();
        alMiembro(crudo);
        espacios();
    } while (es(','));
    esperar('}');
}

QList<Entrada> LectorDeCarpeta::lista()
{
    if (m_p == m_fin || *m_p != '[') {
        // Skipping the value first lets malformed JSON be reported as such before the wrong type
        // is.
        saltarValor(1);
        tipo("entradas");
    }
    ++m_p;
    espacios();
    if (es(']'))
        return {};
    int partes = m_partes;
    // With 1 MiB left and eight threads this gives min(32, 4), so 4 pieces. Under 512 KiB it gives
    // 1 or 0, and the list is read in one go.
    if (partes == 0) {
        // A piece of a few hundred KiB is worth a thread; more pieces than threads keep them all
        // busy when some get less of the processor than others.
        partes = int(std::min<qsizetype>(4 * QThreadPool::globalInstance()->maxThreadCount(),
                                         (m_fin - m_p) / bytesPorTramo));
    }
    if (partes > 1)
        return listaEnTramos(partes);
    Tramo todo;
    todo.desde = m_p;
    leerTramo(todo, m_fin);
    if (todo.error)
        throw *todo.error;
    m_p = todo.siguiente;
    return std::move(todo.entradas);
}

void LectorDeCarpeta::leerTramo(Tramo &tramo, const char *fin)
{
    // A reader per piece has its own cursor and its own m_tipos, so parallel pieces have just the
    // input bytes in common.
    LectorDeCarpeta lector(tramo.desde, fin, 1);
    try {
        while (true) {
            tramo.entradas.append(lector.entrada());
            lector.espacios();
            if (!lector.es(',')) {
                lector.esperar(']');
                tramo.cerrada = true;
                break;
            }
            lector.espacios();
            // Checked with the cursor on the next entry: one that starts at or past the limit
            // belongs to the following piece. An entry that merely crosses the limit is finished
            // here.
            if (tramo.limite && lector.m_p >= tramo.limite)
                break;
        }
        tramo.siguiente = lector.m_p;
    } catch (const ErrorDeForma &error) {
        // Kept and not thrown, because the piece may have started at a false position; the caller
        // decides whether the error counts.
        tramo.error = error;
    }
}

QList<Entrada> LectorDeCarpeta::listaEnTramos(int partes)
{
    const char *inicio = m_p;
    const qsizetype largo = m_fin - inicio;
    std::vector<Tramo> tramos(partes);
    for (int i = 0; i < partes; ++i) {
        // With 1000 bytes and 4 pieces the cuts fall at 0, 250, 500 and 750. A piece's limit is
        // the next one's cut, and the last has none, so it reads up to the ']'.
        const char *corte = inicio + largo * i / partes;
        tramos[i].desde = i == 0 ? inicio : comienzoProbable(inicio, corte, m_fin);
        tramos[i].limite = i + 1 < partes ? inicio + largo * (i + 1) / partes : nullptr;
    }
    const char *fin = m_fin;
    // Blocks until the pieces are read. The vector keeps its size meanwhile, and a call writes to
    // its own Tramo alone.
    QtConcurrent::blockingMap(tramos, [fin](Tramo &tramo) {
        if (tramo.desde)
            leerTramo(tramo, fin);
    });

    // Used for reserving and nothing else, so it does no harm that rereading a piece may change
    // the count.
    qsizetype cuantas = 0;
    for (const Tramo &tramo : tramos)
        cuantas += tramo.entradas.size();
    QList<Entrada> entradas;
    entradas.reserve(cuantas);
    const char *sigue = inicio;
    for (Tramo &tramo : tramos) {
        // `sigue` is a confirmed entry start, so a piece is accepted when its guess equals it. A
        // null `desde`, where no start was found, differs as well.
        if (tramo.desde != sigue) {
            // It started where no entry does: read it again from where the one before ended.
            const char *limite = tramo.limite;
            tramo = Tramo();
            tramo.desde = sigue;
            tramo.limite = limite;
            // If a long entry already ran past this piece's limit, leerTramo still reads one entry
            // before looking at the limit, so the cursor advances.
            leerTramo(tramo, m_fin);
        }
        // By now the start is confirmed, so the error is real and the first in document order.
        // Errors from false starts were discarded with their piece.
        if (tramo.error)
            throw *tramo.error;
        entradas.append(std::move(tramo.entradas));
        sigue = tramo.siguiente;
        // Later pieces began beyond the end of the list and are dropped.
        if (tramo.cerrada)
            break;
    }
    // The last piece has no limit: the list is closed by now, or reading it failed.
    m_p = sigue;
    return entradas;
}

// A string without escapes, as its raw bytes; false (and nothing consumed) when it has escapes.
bool LectorDeCarpeta::textoCrudo(QByteArrayView &crudo)
{
    // Bytes that end the fast scan: the closing quote, an escape and the start of a multi-byte
    // UTF-8 sequence (to be validated). Raw control characters pass, as Qt's own parser lets them.
    static constexpr auto especiales = [] {
        std::array<bool, 256> tabla{};
        for (int c = 0; c < 256; ++c)
            tabla[c] = c >= 0x80 || c == '"' || c == '\\';
        return tabla;
    }();
    if (m_p == m_fin || *m_p != '"')
        tipo("texto");
    const char *inicio = m_p + 1;
    const char *p = inicio;
    bool ascii = true;
    while (true) {
        // Eight bytes at a time while none of them is special.
        while (m_fin - p >= 8) {
            quint64 v;
            std::memcpy(&v, p, 8);
            constexpr quint64 unos = 0x0101010101010101ULL;
            constexpr quint64 altos = 0x8080808080808080ULL;
            auto hayCero = [](quint64 x) { return (x - unos) & ~x & altos; };
            // XOR turns a byte equal to the wanted character into zero, and hayCero finds a zero
            // byte by the borrow that reaches its top bit: 0x22 ^ 0x22 = 0, and 0 - 1 sets 0x80.
            // Bytes from 0x80 up are caught by `altos`.
            if ((v & altos) || hayCero(v ^ (unos * '"')) || hayCero(v ^ (unos * '\\')))
                break;
            p += 8;
        }
        // Finds the exact byte within the block that stopped the fast loop, and covers the last
        // bytes when fewer than eight are left.
        while (p < m_fin && !especiales[static_cast<unsigned char>(*p)])
            ++p;
        if (p == m_fin)
            roto();
        if (static_cast<unsigned char>(*p) < 0x80)
            break;
        ascii = false;
        ++p;
    }
    // m_p still stands on the opening quote, which texto() relies on to start over.
    if (*p == '\\')
        return false;
    // Checked once over the whole text, and skipped when it was pure ASCII.
    if (!ascii && !utf8Valido(reinterpret_cast<const unsigned char *>(inicio), reinterpret_cast<const unsigned char *>(p)))
        roto();
    crudo = QByteArrayView(inicio, p - inicio);
    m_p = p + 1;
    return true;
}

QString LectorDeCarpeta::texto()
{
    QByteArrayView crudo;
    if (textoCrudo(crudo))
        return QString::fromUtf8(crudo);
    QString resultado;
    const char *p = m_p + 1;
    // Start of the plain bytes not yet copied. volcar validates and appends them at an escape or
    // at the closing quote, so in `a\nb` it adds "a", then the newline is added, and "b" is
    // pending.
    const char *tramo = p;
    auto volcar = [&](const char *hasta) {
        if (!utf8Valido(reinterpret_cast<const unsigned char *>(tramo), reinterpret_cast<const unsigned char *>(hasta)))
            roto();
        resultado += QString::fromUtf8(tramo, hasta - tramo);
    };
    while (true) {
        if (p == m_fin)
            roto();
        const char c = *p;
        if (c == '"') {
            volcar(p);
            m_p = p + 1;
            return resultado;
        }
        if (c != '\\') {
            ++p;
            continue;
        }
        volcar(p);
        if (m_fin - p < 2)
            roto();
        const char e = p[1];
        p += 2;
        switch (e) {
        case '"': resultado += u'"'; break;
        case '\\': resultado += u'\\'; break;
        case '/': resultado += u'/'; break;
        case 'b': resultado += u'\b'; break;
        case 'f': resultado += u'\f'; break;
        case 'n': resultado += u'\n'; break;
        case 'r': resultado += u'\r'; break;
        case 't': resultado += u'\t'; break;
        case 'u': {
            if (m_fin - p < 4)
                roto();
            int unidad = 0;
            for (int i = 0; i < 4; ++i) {
                const int h = hex(p[i]);
                if (h < 0)
                    roto();
                unidad = unidad * 16 + h;
            }
            // An escape adds one UTF-16 unit, so a character past U+FFFF comes together from two
            // escapes in a row.
            resultado += QChar(char16_t(unidad));
            p += 4;
            break;
        }
        default:
            // Qt's own parser takes an unknown escape as the character itself; so do we.
            if (static_cast<unsigned char>(e) >= 0x80)
                roto();
            resultado += QLatin1Char(e);
        }
        tramo = p;
    }
}

// MIME types repeat across a listing: each distinct one is decoded once and then shared.
QString LectorDeCarpeta::tipoConocido()
{
    const char *antes = m_p;
    QByteArrayView crudo;
    if (!textoCrudo(crudo)) {
        m_p = antes;
        return texto();
    }
    for (const auto &[bytes, valor] : m_tipos) {
        if (bytes == crudo)
            return valor;
    }
    QString valor = QString::fromUtf8(crudo);
    // The cap keeps the linear search above short; once it is full, further types are decoded at
    // every appearance.
    if (m_tipos.size() < 32)
        m_tipos.append({QByteArray(crudo.data(), crudo.size()), valor});
    return valor;
}

// Checks the syntax of what it skips. `profundidad` counts the levels already open: 0 for the
// document, 1 for its members, 2 for an entry and 3 for an entry's members.
void LectorDeCarpeta::saltarValor(int profundidad)
{
    if (profundidad > profundidadMaxima)
        roto();
    espacios();
    if (m_p == m_fin)
        roto();
    switch (*m_p) {
    case '"':
        texto();
        return;
    case '{':
        miembros([&](QByteArrayView) { saltarValor(profundidad + 1); });
        return;
    case '[':
        ++m_p;
        espacios();
        if (es(']'))
            return;
        do {
            saltarValor(profundidad + 1);
            espacios();
        } while (es(','));
        esperar(']');
        return;
    case 't':
        if (!palabra("true"))
            roto();
        return;
    case 'f':
        if (!palabra("false"))
            roto();
        return;
    case 'n':
        if (!palabra("null"))
            roto();
        return;
    // Whatever starts no other value must be a number; saltarNumero refuses the rest.
    default:
        saltarNumero();
    }
}

void LectorDeCarpeta::saltarNumero()
{
    const char *p = m_p;
    auto digitos = [&] {
        const char *inicio = p;
        while (p < m_fin && *p >= '0' && *p <= '9')
            ++p;
        return p > inicio;
    };
    if (p < m_fin && *p == '-')
        ++p;
    // After a leading 0 no more digits are taken: "01" stops before the 1, and the caller fails on
    // it when it expects a separator.
    if (p < m_fin && *p == '0')
        ++p;
    else if (!digitos())
        roto();
    if (p < m_fin && *p == '.') {
        ++p;
        if (!digitos())
            roto();
    }
    if (p < m_fin && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < m_fin && (*p == '+' || *p == '-'))
            ++p;
        if (!digitos())
            roto();
    }
    m_p = p;
}

// A JSON number truncated to an integer, as lectura::entero does.
std::optional<qint64> LectorDeCarpeta::entero()
{
    if (m_p == m_fin || !(*m_p == '-' || (*m_p >= '0' && *m_p <= '9'))) {
        saltarValor(4);
        tipo("número");
    }
    const char *inicio = m_p;
    saltarNumero();
    qint64 exacto = 0;
    const auto [fin, error] = std::from_chars(inicio, m_p, exacto);
    // Accepted when the whole number was consumed, which keeps large integers exact where a double
    // would round them. "12.7" stops at the dot and goes on below, where it is truncated to 12;
    // "1e3" becomes 1000.
    if (error == std::errc() && fin == m_p)
        return exacto;
    double d = 0;
    std::from_chars(inicio, m_p, d);
    d = std::trunc(d);
    // Clamped before the cast, since converting a double outside the range of qint64 is undefined.
    // The constant is 2^63 as a double.
    if (d >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (d <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}

// Consumes the null when it is there, so callers must not read the value again; otherwise the
// cursor stays put.
bool LectorDeCarpeta::esNulo()
{
    return m_p < m_fin && *m_p == 'n' && palabra("null");
}

bool LectorDeCarpeta::booleano()
{
    if (m_p < m_fin && *m_p == 't' && palabra("true"))
        return true;
    if (m_p < m_fin && *m_p == 'f' && palabra("false"))
        return false;
    saltarValor(4);
    tipo("booleano");
}

bool LectorDeCarpeta::palabra(const char *esperada)
{
    const char *p = m_p;
    for (; *esperada; ++esperada, ++p) {
        if (p == m_fin || *p != *esperada)
            return false;
    }
    // Moves the cursor after a full match alone. Text glued to the word, as in "nullx", is left
    // for the caller, which fails on the x.
    m_p = p;
    return true;
}

void LectorDeCarpeta::espacios()
{
    while (m_p < m_fin && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
        ++m_p;
}

bool LectorDeCarpeta::es(char c)
{
    if (m_p < m_fin && *m_p == c) {
        ++m_p;
        return true;
    }
    return false;
}

void LectorDeCarpeta::esperar(char c)
{
    if (!es(c))
        roto();
}

void LectorDeCarpeta::roto() const
{
    throw ErrorDeForma(u"la respuesta no es JSON"_s);
}

void LectorDeCarpeta::tipo(const char *clave) const
{
    throw ErrorDeForma(QStringLiteral("\"%1\" no tiene el tipo esperado").arg(QString::fromUtf8(clave)));
}
