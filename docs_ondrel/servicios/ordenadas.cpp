// The sort rule of folder listings, Preferencias::ordenadas: kept apart from the stored choices
// because it is tuned for folders of a hundred thousand entries.
#include "preferencias.h"

#include <QDateTime>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// A text of the sort keys: a slice of a buffer that holds lower-case names (and, when sorting by
// kind, extensions) one after another.
struct TextoClave
{
    const char16_t *datos;
    qint32 largo;
};

// Made without zeroing: every member is written before it is read, and the pages of a large
// folder's keys are first touched by the threads that compute them.
struct Clave
{
    quint64 digito;
    qint64 numero;
    TextoClave nombre;
    TextoClave texto;
    qint32 indice;
    bool carpeta;
};

// Where a text of the keys starts in its buffer, until the buffer stops growing.
struct Tramo
{
    qint32 desde = 0;
    qint32 largo = 0;
};

Tramo agregarClave(std::vector<char16_t> &buffer, QStringView texto)
{
    const Tramo tramo{qint32(buffer.size()), qint32(texto.size())};
    buffer.insert(buffer.end(), texto.utf16(), texto.utf16() + texto.size());
    return tramo;
}

// The lower-case name straight into the buffer; only a name with other than ASCII letters goes
// through Qt's full case mapping.
Tramo agregarEnMinusculas(std::vector<char16_t> &buffer, const QString &texto)
{
    const Tramo tramo{qint32(buffer.size()), qint32(texto.size())};
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            buffer.resize(tramo.desde);
            return agregarClave(buffer, texto.toLower());
        }
        buffer.push_back(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
    return tramo;
}

// Code unit by code unit, as the sort rule asks (no locale, no natural order of numbers).
int comparar(const TextoClave &a, const TextoClave &b)
{
    const char16_t *pa = a.datos;
    const char16_t *pb = b.datos;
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
void ordenarPorNombre(Clave *inicio, Clave *fin, qsizetype nivel)
{
    while (fin - inicio > 1) {
        for (Clave *c = inicio; c != fin; ++c) {
            const char16_t *p = c->nombre.datos;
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
                ordenarPorNombre(a, b, nivel + 4);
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

// Below this many entries a step stays on its own thread: the others would cost more than they save.
constexpr qsizetype porPieza = 8192;

// How many pieces a step over `cuantas` entries is cut into: more than there are threads, so that
// those that get less of the processor (a busy machine) do not hold the others back.
qsizetype partesPara(qsizetype cuantas)
{
    const qsizetype hilos = QThreadPool::globalInstance()->maxThreadCount();
    return hilos < 2 ? 1 : std::min<qsizetype>(4 * hilos, cuantas / porPieza);
}

// Runs `trabajo` on every piece, on the thread pool and on this thread; a single piece right here.
template<typename Piezas, typename Trabajo>
void enPartes(Piezas &piezas, Trabajo trabajo)
{
    if (piezas.size() == 1)
        trabajo(piezas.front());
    else
        QtConcurrent::blockingMap(piezas, trabajo);
}

// The entries [desde, hasta) whose keys one piece computes, in a buffer of its own.
struct Pieza
{
    qsizetype desde = 0;
    qsizetype hasta = 0;
    std::vector<char16_t> buffer;
};

// Sorts a large run by cutting it at keys taken from an even sample of it: each key goes to the
// part its place among them gives, and the parts are sorted at once, each by `ordenar`, which must
// sort as `antes` compares.
template<typename Antes, typename Ordenar>
void ordenarEnPartes(Clave *inicio, Clave *fin, Antes antes, Ordenar ordenar)
{
    const qsizetype total = fin - inicio;
    const qsizetype partes = partesPara(total);
    if (partes < 2) {
        ordenar(inicio, fin);
        return;
    }
    std::vector<Clave> muestra;
    const qsizetype enMuestra = partes * 32;
    muestra.reserve(enMuestra);
    for (qsizetype i = 0; i < enMuestra; ++i)
        muestra.push_back(inicio[total * i / enMuestra]);
    std::sort(muestra.begin(), muestra.end(), antes);
    std::vector<Clave> cortes;
    for (qsizetype i = 1; i < partes; ++i)
        cortes.push_back(muestra[enMuestra * i / partes]);

    // Each piece of the run counts how many of its keys go to each part, then copies them there.
    struct Reparto
    {
        qsizetype desde = 0;
        qsizetype hasta = 0;
        std::vector<quint16> destinos;
        std::vector<qsizetype> cuantas;
    };
    std::vector<Reparto> repartos(partes);
    for (qsizetype i = 0; i < partes; ++i) {
        repartos[i].desde = total * i / partes;
        repartos[i].hasta = total * (i + 1) / partes;
    }
    enPartes(repartos, [&](Reparto &r) {
        r.cuantas.assign(partes, 0);
        r.destinos.resize(r.hasta - r.desde);
        for (qsizetype i = r.desde; i < r.hasta; ++i) {
            const auto parte = quint16(std::upper_bound(cortes.begin(), cortes.end(), inicio[i], antes) - cortes.begin());
            r.destinos[i - r.desde] = parte;
            ++r.cuantas[parte];
        }
    });
    // Where each piece's keys of each part go: parts one after another, pieces in order in each.
    std::vector<qsizetype> comienzos(partes + 1, 0);
    for (qsizetype parte = 0; parte < partes; ++parte) {
        qsizetype enLaParte = 0;
        for (Reparto &r : repartos) {
            const qsizetype cuantas = r.cuantas[parte];
            r.cuantas[parte] = comienzos[parte] + enLaParte;
            enLaParte += cuantas;
        }
        comienzos[parte + 1] = comienzos[parte] + enLaParte;
    }
    const auto repartidas = std::make_unique_for_overwrite<Clave[]>(total);
    enPartes(repartos, [&](Reparto &r) {
        for (qsizetype i = r.desde; i < r.hasta; ++i)
            repartidas[r.cuantas[r.destinos[i - r.desde]]++] = inicio[i];
    });
    std::vector<qsizetype> porParte(partes);
    std::iota(porParte.begin(), porParte.end(), 0);
    enPartes(porParte, [&](qsizetype parte) {
        Clave *a = repartidas.get() + comienzos[parte];
        Clave *b = repartidas.get() + comienzos[parte + 1];
        ordenar(a, b);
        std::copy(a, b, inicio + comienzos[parte]);
    });
}

} // namespace

QList<Entrada> Preferencias::ordenadas(const QList<Entrada> &entradas, Orden orden, bool creciente)
{
    // 1 January of year 0, before every dated entry. Qt's calendar has no year 0: the year
    // before 1 CE is -1.
    static const qint64 sinFecha = QDateTime(QDate(-1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();

    const qsizetype total = entradas.size();
    if (total == 0)
        return {};
    // Keys are computed once per entry, not once per comparison; those of a large folder in
    // pieces at once, each into a buffer of its own.
    const auto claves = std::make_unique_for_overwrite<Clave[]>(total);
    std::vector<Pieza> piezas(std::max<qsizetype>(1, partesPara(total)));
    for (qsizetype i = 0; i < qsizetype(piezas.size()); ++i) {
        piezas[i].desde = total * i / qsizetype(piezas.size());
        piezas[i].hasta = total * (i + 1) / qsizetype(piezas.size());
    }
    enPartes(piezas, [&](Pieza &pieza) {
        std::vector<std::pair<Tramo, Tramo>> tramos(pieza.hasta - pieza.desde);
        pieza.buffer.reserve((pieza.hasta - pieza.desde) * 24);
        for (qsizetype i = pieza.desde; i < pieza.hasta; ++i) {
            const Entrada &e = entradas[i];
            Clave &c = claves[i];
            auto &[delNombre, delTexto] = tramos[i - pieza.desde];
            delNombre = agregarEnMinusculas(pieza.buffer, e.nombre());
            c.carpeta = e.carpeta();
            c.indice = qint32(i);
            c.digito = 0;
            c.numero = 0;
            switch (orden) {
            case tipo:
                delTexto = agregarClave(pieza.buffer, e.extension());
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
        // The buffer is complete: the keys point into it from here on.
        const char16_t *base = pieza.buffer.data();
        for (qsizetype i = pieza.desde; i < pieza.hasta; ++i) {
            const auto &[delNombre, delTexto] = tramos[i - pieza.desde];
            claves[i].nombre = {base + delNombre.desde, delNombre.largo};
            claves[i].texto = {base + delTexto.desde, delTexto.largo};
        }
    });

    // Folders first, whatever the direction.
    Clave *base = claves.get();
    const qsizetype corte = std::partition(base, base + total, [](const Clave &c) { return c.carpeta; }) - base;
    for (auto [desde, hasta] : {std::pair(qsizetype(0), corte), std::pair(corte, total)}) {
        if (orden == nombre) {
            auto antes = [](const Clave &a, const Clave &b) { return comparar(a.nombre, b.nombre) < 0; };
            auto ordenar = [](Clave *a, Clave *b) { ordenarPorNombre(a, b, 0); };
            ordenarEnPartes(base + desde, base + hasta, antes, ordenar);
            if (!creciente)
                std::reverse(base + desde, base + hasta);
        } else {
            const int sentido = creciente ? 1 : -1;
            auto antes = [orden, sentido](const Clave &a, const Clave &b) {
                int r = orden == tipo ? comparar(a.texto, b.texto)
                                      : (a.numero < b.numero ? -1 : (a.numero > b.numero ? 1 : 0));
                if (r != 0)
                    return sentido * r < 0;
                // The tie-break is always A to Z.
                return comparar(a.nombre, b.nombre) < 0;
            };
            auto ordenar = [antes](Clave *a, Clave *b) { std::sort(a, b, antes); };
            ordenarEnPartes(base + desde, base + hasta, antes, ordenar);
        }
    }

    // The sorted list is filled in pieces too: each copy touches its entry's shared record.
    auto [cabecera, datos] = QTypedArrayData<Entrada>::allocate(total);
    Q_CHECK_PTR(datos);
    enPartes(piezas, [&, datos = datos](Pieza &pieza) {
        for (qsizetype i = pieza.desde; i < pieza.hasta; ++i)
            new (datos + i) Entrada(entradas[claves[i].indice]);
    });
    return QList<Entrada>(QArrayDataPointer<Entrada>(cabecera, datos, total));
}
