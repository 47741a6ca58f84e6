#include "preferencias.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaEnum>
#include <algorithm>
#include <vector>

#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/lectura_json.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto claveVista = "docs.vista"_L1;
constexpr auto claveOrden = "docs.orden"_L1;
constexpr auto claveCreciente = "docs.creciente"_L1;
constexpr auto claveTema = "docs.tema"_L1;

QString claveRecientes(const QString &cuenta)
{
    return "docs.recientes."_L1 + cuenta;
}

// A stored member name; anything else (missing, or from another version) gives the default.
template<typename E>
E leerMiembro(const QSettings &almacen, QLatin1StringView clave, E siFalta)
{
    const QVariant v = almacen.value(clave);
    if (v.typeId() != QMetaType::QString)
        return siFalta;
    bool ok = false;
    const int valor = QMetaEnum::fromType<E>().keyToValue(v.toString().toLatin1().constData(), &ok);
    return ok ? static_cast<E>(valor) : siFalta;
}

template<typename E>
QString nombreDe(E miembro)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(miembro));
}

const char *textoDeTema(Preferencias::Tema tema)
{
    switch (tema) {
    case Preferencias::claro:
        return "light";
    case Preferencias::oscuro:
        return "dark";
    case Preferencias::sistema:
        break;
    }
    return "system";
}

bool crecientePorDefecto(Preferencias::Orden orden)
{
    return orden == Preferencias::nombre || orden == Preferencias::tipo;
}

} // namespace

std::unique_ptr<Preferencias> Preferencias::cargar()
{
    return std::make_unique<Preferencias>(std::make_unique<QSettings>());
}

Preferencias::Preferencias(std::unique_ptr<QSettings> almacen, QObject *parent)
    : QObject(parent)
    , m_almacen(std::move(almacen))
{
}

Preferencias::~Preferencias() = default;

Preferencias::Vista Preferencias::vista() const
{
    return leerMiembro(*m_almacen, claveVista, lista);
}

void Preferencias::setVista(Vista vista)
{
    m_almacen->setValue(claveVista, nombreDe(vista));
    Q_EMIT cambiado();
}

Preferencias::Orden Preferencias::orden() const
{
    return leerMiembro(*m_almacen, claveOrden, nombre);
}

bool Preferencias::creciente() const
{
    // The INI format keeps booleans as the texts "true" and "false".
    const QVariant v = m_almacen->value(claveCreciente);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString texto = v.toString();
    if (texto == "true"_L1)
        return true;
    if (texto == "false"_L1)
        return false;
    return true;
}

void Preferencias::ordenarPor(Orden orden)
{
    if (orden == this->orden()) {
        m_almacen->setValue(claveCreciente, !creciente());
    } else {
        m_almacen->setValue(claveOrden, nombreDe(orden));
        m_almacen->setValue(claveCreciente, crecientePorDefecto(orden));
    }
    Q_EMIT cambiado();
}

Preferencias::Tema Preferencias::tema() const
{
    const QString texto = m_almacen->value(claveTema).toString();
    for (Tema t : {claro, oscuro}) {
        if (texto == QLatin1StringView(textoDeTema(t)))
            return t;
    }
    return sistema;
}

void Preferencias::setTema(Tema tema)
{
    m_almacen->setValue(claveTema, QString::fromLatin1(textoDeTema(tema)));
    Q_EMIT cambiado();
}

QList<Entrada> Preferencias::recientes(const QString &cuenta) const
{
    const QVariant guardado = m_almacen->value(claveRecientes(cuenta));
    if (!guardado.isValid())
        return {};
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(guardado.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    if (!documento.isArray())
        throw ErrorDeForma(u"los recientes no son una lista"_s);
    QList<Entrada> lista;
    const QJsonArray elementos = documento.array();
    lista.reserve(elementos.size());
    for (const QJsonValue &v : elementos)
        lista.append(Entrada::desde(lectura::objeto(v, "reciente"_L1)));
    return lista;
}

void Preferencias::anotarReciente(const QString &cuenta, const Entrada &entrada)
{
    QList<Entrada> lista{entrada};
    for (const Entrada &e : recientes(cuenta)) {
        if (lista.size() >= maximoDeRecientes)
            break;
        if (e.ruta() != entrada.ruta())
            lista.append(e);
    }
    escribirRecientes(cuenta, lista);
}

void Preferencias::cambiarRecientes(const QString &cuenta,
                                    const QHash<QString, std::optional<QString>> &cambios)
{
    QList<Entrada> lista;
    for (const Entrada &e : recientes(cuenta)) {
        const auto cambio = cambios.constFind(e.ruta());
        if (cambio == cambios.cend()) {
            lista.append(e);
        } else if (cambio->has_value()) {
            const QString &ruta = **cambio;
            const QString nombre = ruta.mid(ruta.lastIndexOf(u'/') + 1);
            lista.append(Entrada(nombre, ruta, e.carpeta(), e.tamano(), e.modificado(), e.tipo()));
        }
    }
    escribirRecientes(cuenta, lista);
}

void Preferencias::escribirRecientes(const QString &cuenta, const QList<Entrada> &lista)
{
    QJsonArray arreglo;
    for (const Entrada &e : lista)
        arreglo.append(e.aJson());
    m_almacen->setValue(claveRecientes(cuenta),
                        QString::fromUtf8(QJsonDocument(arreglo).toJson(QJsonDocument::Compact)));
    Q_EMIT cambiado();
}

namespace {

// A text of the sort keys: a slice of one buffer that holds every lower-case name (and, when
// sorting by kind, every extension) one after another.
struct TextoClave
{
    qsizetype desde = 0;
    qsizetype largo = 0;
};

struct Clave
{
    TextoClave nombre;
    TextoClave texto;
    qint64 numero = 0;
    quint64 digito = 0;
    qsizetype indice = 0;
    bool carpeta = false;
};

TextoClave agregarClave(std::vector<char16_t> &buffer, QStringView texto)
{
    const TextoClave clave{qsizetype(buffer.size()), texto.size()};
    buffer.insert(buffer.end(), texto.utf16(), texto.utf16() + texto.size());
    return clave;
}

QString enMinusculas(const QString &texto)
{
    for (QChar c : texto) {
        if (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z'))
            return texto.toLower();
    }
    return texto;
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
    // 1 January of year 0, before every dated entry.
    static const qint64 sinFecha = QDateTime(QDate(0, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();

    // Keys are computed once per entry, not once per comparison.
    std::vector<char16_t> buffer;
    buffer.reserve(entradas.size() * 24);
    std::vector<Clave> claves(entradas.size());
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        const Entrada &e = entradas[i];
        Clave &c = claves[i];
        c.nombre = agregarClave(buffer, enMinusculas(e.nombre()));
        c.carpeta = e.carpeta();
        c.indice = i;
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
