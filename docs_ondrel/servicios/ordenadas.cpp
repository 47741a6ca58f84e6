// The sort rule of folder listings, Preferencias::ordenadas: kept apart from the stored choices
// because it is tuned for folders of a hundred thousand entries.
#include "preferencias.h"

#include <QDateTime>
#include <algorithm>
#include <vector>

namespace {

// A text of the sort keys: a slice of one buffer that holds every lower-case name (and, when
// sorting by kind, every extension) one after another.
struct TextoClave
{
    qint32 desde = 0;
    qint32 largo = 0;
};

struct Clave
{
    quint64 digito = 0;
    qint64 numero = 0;
    TextoClave nombre;
    TextoClave texto;
    qint32 indice = 0;
    bool carpeta = false;
};

TextoClave agregarClave(std::vector<char16_t> &buffer, QStringView texto)
{
    const TextoClave clave{qint32(buffer.size()), qint32(texto.size())};
    buffer.insert(buffer.end(), texto.utf16(), texto.utf16() + texto.size());
    return clave;
}

// The lower-case name straight into the buffer; only a name with other than ASCII letters goes
// through Qt's full case mapping.
TextoClave agregarEnMinusculas(std::vector<char16_t> &buffer, const QString &texto)
{
    const TextoClave clave{qint32(buffer.size()), qint32(texto.size())};
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            buffer.resize(clave.desde);
            return agregarClave(buffer, texto.toLower());
        }
        buffer.push_back(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
    return clave;
}

// Code unit by code unit, as the sort rule asks (no locale, no natural order of numbers).
int comparar(const char16_t *buffer, const TextoClave &a, const TextoClave &b)
{
    const char16_t *pa = buffer + a.desde;
    const char16_t *pb = buffer + b.desde;
    const qsizetype n = qMin(a.largo, b.largo);
    for (qsizetype i = 0; i < n; ++i) {
        if (pa[i] != pb[i])
            return pa[i] < pb[i] ? -1 : 1;
    }
    return a.largo < b.largo ? -1 : (a.largo > b.largo ? 1 : 0);
}

// Sorts by name four code units at a time (a multikey radix sort): entries that share a long
// start, common in real folders ("IMG_2024…"), are not compared from the first unit again at
// every step. Names hold no U+0000, so a shorter name's zero padding sorts it first.
void ordenarPorNombre(Clave *inicio, Clave *fin, qsizetype nivel, const char16_t *buffer)
{
    while (fin - inicio > 1) {
        for (Clave *c = inicio; c != fin; ++c) {
            const char16_t *p = buffer + c->nombre.desde;
            quint64 digito = 0;
            for (qsizetype i = nivel; i < nivel + 4; ++i)
                digito = (digito << 16) | (i < c->nombre.largo ? p[i] : 0);
            c->digito = digito;
        }
        // A start that every name of the run shares needs no sorting: go straight to the next units.
        const bool iguales = std::all_of(inicio, fin, [inicio](const Clave &c) { return c.digito == inicio->digito; });
        if (iguales) {
            if (std::none_of(inicio, fin, [nivel](const Clave &c) { return c.nombre.largo > nivel + 4; }))
                return;
            nivel += 4;
            continue;
        }
        std::sort(inicio, fin, [](const Clave &a, const Clave &b) { return a.digito < b.digito; });
        // Runs of the same four units go one level deeper, unless all their names ended here.
        auto sigue = [nivel](const Clave *a, const Clave *b) {
            return b - a > 1 && std::any_of(a, b, [nivel](const Clave &c) { return c.nombre.largo > nivel + 4; });
        };
        Clave *mayor = inicio;
        qsizetype largoMayor = 0;
        for (Clave *a = inicio; a != fin;) {
            Clave *b = a + 1;
            while (b != fin && b->digito == a->digito)
                ++b;
            if (sigue(a, b) && b - a > largoMayor) {
                mayor = a;
                largoMayor = b - a;
            }
            a = b;
        }
        for (Clave *a = inicio; a != fin;) {
            Clave *b = a + 1;
            while (b != fin && b->digito == a->digito)
                ++b;
            if (a != mayor && sigue(a, b))
                ordenarPorNombre(a, b, nivel + 4, buffer);
            a = b;
        }
        // The largest run is handled by this loop, so the recursion stays shallow.
        if (largoMayor < 2)
            return;
        inicio = mayor;
        fin = mayor + largoMayor;
        nivel += 4;
    }
}

} // namespace

QList<Entrada> Preferencias::ordenadas(const QList<Entrada> &entradas, Orden orden, bool creciente)
{
    // 1 January of year 0, before every dated entry. Qt's calendar has no year 0: the year
    // before 1 CE is -1.
    static const qint64 sinFecha = QDateTime(QDate(-1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();

    // Keys are computed once per entry, not once per comparison.
    std::vector<char16_t> buffer;
    buffer.reserve(entradas.size() * 24);
    std::vector<Clave> claves(entradas.size());
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        const Entrada &e = entradas[i];
        Clave &c = claves[i];
        c.nombre = agregarEnMinusculas(buffer, e.nombre());
        c.carpeta = e.carpeta();
        c.indice = qint32(i);
        switch (orden) {
        case tipo:
            c.texto = agregarClave(buffer, e.extension());
            break;
        case fecha:
            c.numero = e.modificadoMs().value_or(sinFecha);
            break;
        case tamano:
            c.numero = e.tamano();
            break;
        case nombre:
            break;
        }
    }
    const char16_t *textos = buffer.data();

    // Folders first, whatever the direction.
    const auto archivos = std::partition(claves.begin(), claves.end(), [](const Clave &c) { return c.carpeta; });
    if (orden == nombre) {
        Clave *base = claves.data();
        const qsizetype corte = archivos - claves.begin();
        const qsizetype total = qsizetype(claves.size());
        for (auto [desde, hasta] : {std::pair(qsizetype(0), corte), std::pair(corte, total)}) {
            ordenarPorNombre(base + desde, base + hasta, 0, textos);
            if (!creciente)
                std::reverse(base + desde, base + hasta);
        }
    } else {
        const int sentido = creciente ? 1 : -1;
        auto antes = [&](const Clave &a, const Clave &b) {
            int r = orden == tipo ? comparar(textos, a.texto, b.texto)
                                  : (a.numero < b.numero ? -1 : (a.numero > b.numero ? 1 : 0));
            if (r != 0)
                return sentido * r < 0;
            // The tie-break is always A to Z.
            return comparar(textos, a.nombre, b.nombre) < 0;
        };
        std::sort(claves.begin(), archivos, antes);
        std::sort(archivos, claves.end(), antes);
    }

    QList<Entrada> resultado;
    resultado.reserve(entradas.size());
    for (const Clave &c : claves)
        resultado.append(entradas[c.indice]);
    return resultado;
}
