/*
 * Builds the shared record behind a listing entry, from JSON or from ready values, and derives its
 * date, extension and class from it. Dates go through leerFecha, which tries a quick reader for
 * the common form and then Qt's ISO parser, and are kept as milliseconds until modificado() or
 * aJson() needs a QDateTime. Constructors fill a record completely before d takes it; from then on
 * it is read through a pointer to const, which is what lets copies share it.
 */
#include "entrada.h"

#include "docs_ondrel/api/lectura_json.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// Gives -1 at the first character that is not an ASCII digit. The caller must already know that
// the whole range lies inside the text.
int digitos(QStringView t, qsizetype desde, qsizetype cuantos)
{
    int valor = 0;
    for (qsizetype i = desde; i < desde + cuantos; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        valor = valor * 10 + (c - u'0');
    }
    return valor;
}

// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's algorithm).
qint64 diasDesdeLaEpoca(int anio, int mes, int dia)
{
    // January and February count with the year before, which puts the leap day at the end of the
    // counted year.
    anio -= mes <= 2;
    // Subtracting 399 makes the division round down for negative years instead of towards zero.
    const qint64 era = (anio >= 0 ? anio : anio - 399) / 400;
    const int deLaEra = anio - int(era * 400);
    const int delAnio = (153 * (mes + (mes > 2 ? -3 : 9)) + 2) / 5 + dia - 1;
    const int deLaEra2 = deLaEra * 365 + deLaEra / 4 - deLaEra / 100 + delAnio;
    // 1970-01-01 becomes year 1969, era 4, year 369 of the era and day 306 of a year that starts
    // in March: 584388 + 135080 - 719468 = 0.
    return era * 146097 + deLaEra2 - 719468;
}

// The common form "YYYY-MM-DDTHH:MM:SS[.fff…](Z|±HH:MM)" without Qt's general parser, which is
// much slower on large listings. Anything else gives nothing and goes to the general parser.
std::optional<qint64> fechaRapida(QStringView t)
{
    // Twenty characters are the 19 of the date and time plus at least one for the zone, so the
    // fixed positions read below exist.
    if (t.size() < 20 || t[4] != u'-' || t[7] != u'-' || (t[10] != u'T' && t[10] != u't')
        || t[13] != u':' || t[16] != u':')
        return std::nullopt;
    const int anio = digitos(t, 0, 4), mes = digitos(t, 5, 2), dia = digitos(t, 8, 2);
    const int hora = digitos(t, 11, 2), minuto = digitos(t, 14, 2), segundo = digitos(t, 17, 2);
    static constexpr int diasDelMes[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    // A -1 from digitos fails these ranges too. The month must be checked before it indexes
    // diasDelMes.
    if (anio < 1 || mes < 1 || mes > 12 || dia < 1 || dia > diasDelMes[mes] + (mes == 2 && bisiesto)
        || hora < 0 || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59)
        return std::nullopt;
    qsizetype i = 19;
    int ms = 0;
    if (i < t.size() && t[i] == u'.') {
        const qsizetype inicio = ++i;
        while (i < t.size() && t[i].isDigit())
            ++i;
        if (i == inicio)
            return std::nullopt;
        // Digits past the third are dropped and short fractions are padded: ".123456" gives 123,
        // and ".5" gives 5, then 50, then 500.
        ms = digitos(t, inicio, qMin<qsizetype>(3, i - inicio));
        for (qsizetype n = i - inicio; n < 3; ++n)
            ms *= 10;
    }
    int desfase = 0;
    // The zone must end exactly at the end of the text; trailing characters send it to the general
    // parser.
    if (i + 1 == t.size() && (t[i] == u'Z' || t[i] == u'z')) {
        desfase = 0;
    } else if (i + 6 == t.size() && (t[i] == u'+' || t[i] == u'-') && t[i + 3] == u':') {
        const int h = digitos(t, i + 1, 2), m = digitos(t, i + 4, 2);
        if (h < 0 || h > 23 || m < 0 || m > 59)
            return std::nullopt;
        desfase = (t[i] == u'-' ? -1 : 1) * (h * 60 + m);
    } else {
        return std::nullopt;
    }
    // The offset is subtracted to reach UTC: 12:00 at +02:00 has desfase 120, which takes off 7200
    // seconds and gives 10:00.
    const qint64 segundos = diasDesdeLaEpoca(anio, mes, dia) * 86400 + hora * 3600 + minuto * 60 + segundo
                            - desfase * 60;
    return segundos * 1000 + ms;
}

} // namespace

std::optional<qint64> Entrada::leerFecha(QStringView texto)
{
    if (texto.isEmpty())
        return std::nullopt;
    if (const auto rapida = fechaRapida(texto))
        return rapida;
    // Forms the quick reader refuses arrive here, such as "2024-01-02T03:04:05": it has no zone,
    // and Qt takes it as local time.
    const QDateTime fecha = QDateTime::fromString(texto.toString(), Qt::ISODateWithMs);
    if (!fecha.isValid())
        return std::nullopt;
    return fecha.toMSecsSinceEpoch();
}

Entrada::Entrada(QString nombre, QString ruta, bool carpeta, qint64 tamano, const QDateTime &modificado,
                 QString tipo)
    : Entrada(std::move(nombre), std::move(ruta), carpeta, tamano,
              modificado.isValid() ? std::optional<qint64>(modificado.toMSecsSinceEpoch()) : std::nullopt,
              std::move(tipo))
{
}

Entrada::Entrada()
{
    // Every empty entry shares one record.
    static const QExplicitlySharedDataPointer<const Datos> vacia(new Datos);
    d = vacia;
}

Entrada::Entrada(QString nombre, QString ruta, bool carpeta, qint64 tamano,
                 std::optional<qint64> modificadoMs, QString tipo)
{
    // Filled through a non-const pointer, because d gives const access once it holds the record.
    auto *datos = new Datos;
    datos->nombre = std::move(nombre);
    datos->ruta = std::move(ruta);
    datos->carpeta = carpeta;
    datos->tamano = tamano;
    datos->modificadoMs = modificadoMs;
    datos->tipo = std::move(tipo);
    d = datos;
}

QDateTime Entrada::modificado() const
{
    return d->modificadoMs ? QDateTime::fromMSecsSinceEpoch(*d->modificadoMs, Qt::LocalTime) : QDateTime();
}

Entrada Entrada::desde(const QJsonObject &json)
{
    const QString nombre = lectura::texto(json, "nombre"_L1);
    const QString ruta = lectura::texto(json, "ruta"_L1);
    const bool carpeta = lectura::booleanoO(json, "carpeta"_L1, false);
    const qint64 tamano = lectura::enteroOpcional(json, "tamano"_L1).value_or(0);
    const QString modificado = lectura::textoO(json, "modificado"_L1, {});
    const QString tipo = lectura::textoO(json, "tipo"_L1, {});
    // A date that leerFecha cannot read leaves the entry without a date; it does not reject the
    // entry.
    return Entrada(nombre, ruta, carpeta, tamano, leerFecha(modificado), tipo);
}

QJsonObject Entrada::aJson() const
{
    // QJsonObject keeps its keys sorted; the order of the keys carries no meaning for readers.
    QJsonObject json;
    json.insert("nombre"_L1, d->nombre);
    json.insert("ruta"_L1, d->ruta);
    json.insert("carpeta"_L1, d->carpeta);
    json.insert("tamano"_L1, d->tamano);
    json.insert("modificado"_L1,
                d->modificadoMs ? QJsonValue(QDateTime::fromMSecsSinceEpoch(*d->modificadoMs, Qt::UTC)
                                                 .toString(Qt::ISODateWithMs))
                                : QJsonValue(QJsonValue::Null));
    json.insert("tipo"_L1, d->tipo);
    return json;
}

// Index of the dot that splits the name, or -1 when there is no extension. "a.tar.gz" gives 5, so
// the extension is "gz" and the rest "a.tar"; "nota." gives 4 and an empty extension.
qsizetype Entrada::puntoDeExtension() const
{
    if (d->carpeta)
        return -1;
    const qsizetype punto = d->nombre.lastIndexOf(u'.');
    return punto > 0 ? punto : -1;
}

QString Entrada::extension() const
{
    const qsizetype punto = puntoDeExtension();
    return punto < 0 ? QString() : d->nombre.mid(punto + 1).toLower();
}

QString Entrada::nombreSinExtension() const
{
    const qsizetype punto = puntoDeExtension();
    return punto < 0 ? d->nombre : d->nombre.left(punto);
}

Clase::Valor Entrada::clase() const
{
    // Being a folder wins over whatever the type or the name suggest.
    return d->carpeta ? Clase::carpeta : Clase::de(d->tipo, d->nombre);
}

bool operator==(const Entrada &a, const Entrada &b)
{
    // Compares the contents and not the pointers, so entries read from two separate listings can
    // be equal.
    const Entrada::Datos &x = *a.d;
    const Entrada::Datos &y = *b.d;
    return x.nombre == y.nombre && x.ruta == y.ruta && x.carpeta == y.carpeta && x.tamano == y.tamano
        && x.modificadoMs == y.modificadoMs && x.tipo == y.tipo;
}
