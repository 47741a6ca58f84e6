/*
 * Turns stored settings into typed choices and back without caching them: each getter asks the
 * QSettings object and falls back to a default when the value is missing or unknown. View and
 * order are stored as enum member names, the theme as fixed words, and recent files as one compact
 * JSON array per account. Changes to the recent files read the list leniently, build a new one and
 * pass it to escribirRecientes, which replaces the stored value; only the public reader is strict.
 */
#include "preferencias.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaEnum>

#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/lectura_json.h"

using namespace Qt::StringLiterals;

namespace {

// Choices already saved are found by these exact keys; renaming one makes them read as missing.
constexpr auto claveVista = "docs.vista"_L1;
constexpr auto claveOrden = "docs.orden"_L1;
constexpr auto claveCreciente = "docs.creciente"_L1;
constexpr auto claveTema = "docs.tema"_L1;

QString claveRecientes(const QString &cuenta)
{
    return "docs.recientes."_L1 + cuenta;
}

// The stored recent files. An element of the wrong shape throws when `estricto`; otherwise it is
// left out, so that noting or moving a recent file, which follows a change already made, never
// fails over a damaged store.
QList<Entrada> leerRecientes(const QVariant &guardado, bool estricto)
{
    if (!guardado.isValid())
        return {};
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(guardado.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    if (!documento.isArray()) {
        if (estricto)
            throw ErrorDeForma(u"los recientes no son una lista"_s);
        return {};
    }
    QList<Entrada> lista;
    const QJsonArray elementos = documento.array();
    lista.reserve(elementos.size());
    for (const QJsonValue &v : elementos) {
        try {
            lista.append(Entrada::desde(lectura::objeto(v, "reciente"_L1)));
        } catch (const ErrorDeForma &) {
            if (estricto)
                throw;
        }
    }
    return lista;
}

// A stored member name; anything else (missing, or from another version) gives the default.
template<typename E>
E leerMiembro(const QSettings &almacen, QLatin1StringView clave, E siFalta)
{
    const QVariant v = almacen.value(clave);
    if (v.typeId() != QMetaType::QString)
        return siFalta;
    bool ok = false;
    // The capitalised aliases are keys too, so "iconos" and "Iconos" both give 1.
    const int valor = QMetaEnum::fromType<E>().keyToValue(v.toString().toLatin1().constData(), &ok);
    return ok ? static_cast<E>(valor) : siFalta;
}

template<typename E>
QString nombreDe(E miembro)
{
    // Of names that share a value the first declared is returned, so 0 in Vista is stored as
    // "lista", not "Lista".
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
    // A default QSettings finds its place from the organisation and application names, which must
    // be set before this call.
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
    // A missing or unknown direction is ascending, in line with the default order by name.
    return true;
}

void Preferencias::ordenarPor(Orden orden)
{
    // Compares with the stored order or its default: on an empty store, asking for `nombre` counts
    // as a repeat and turns the direction from true to false.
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
    // Any other text, a missing value included, reads as `sistema`.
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
    return leerRecientes(m_almacen->value(claveRecientes(cuenta)), true);
}

void Preferencias::anotarReciente(const QString &cuenta, const Entrada &entrada)
{
    // The new entry leads and an older one with its path is dropped, so a file noted again moves
    // to the front. With 40 others stored, the first 39 stay.
    QList<Entrada> lista{entrada};
    for (const Entrada &e : leerRecientes(m_almacen->value(claveRecientes(cuenta)), false)) {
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
    for (const Entrada &e : leerRecientes(m_almacen->value(claveRecientes(cuenta)), false)) {
        // The entry's own path, else its nearest folder that changed.
        QString ruta = e.ruta();
        auto cambio = cambios.constFind(ruta);
        // Climbs one folder at a time, so the closest change wins; it stops at a top-level path
        // such as "/a" and never looks up "/".
        while (cambio == cambios.cend() && ruta.lastIndexOf(u'/') > 0) {
            ruta.truncate(ruta.lastIndexOf(u'/'));
            cambio = cambios.constFind(ruta);
        }
        if (cambio == cambios.cend()) {
            lista.append(e);
        } else if (cambio->has_value()) {
            // With "/a/b" -> "/x/c", the entry "/a/b/d.txt" stops at `ruta` "/a/b" and becomes
            // "/x/c" + "/d.txt".
            const QString nueva = **cambio + e.ruta().mid(ruta.size());
            const QString nombre = nueva.mid(nueva.lastIndexOf(u'/') + 1);
            // The name is taken from the new path, as a rename changes both; the other fields
            // carry over.
            lista.append(Entrada(nombre, nueva, e.carpeta(), e.tamano(), e.modificado(), e.tipo()));
        }
    }
    escribirRecientes(cuenta, lista);
}

void Preferencias::escribirRecientes(const QString &cuenta, const QList<Entrada> &lista)
{
    QJsonArray arreglo;
    for (const Entrada &e : lista)
        arreglo.append(e.aJson());
    // Replaces the account's whole list, so elements the lenient read left out are gone from the
    // store afterwards.
    m_almacen->setValue(claveRecientes(cuenta),
                        QString::fromUtf8(QJsonDocument(arreglo).toJson(QJsonDocument::Compact)));
    Q_EMIT cambiado();
}
