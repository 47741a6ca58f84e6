#include "docs_ondrel/piezas/formato.h"

#include "l10n/idiomas.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString desdeIcu(const icu::UnicodeString &texto)
{
    return QString(reinterpret_cast<const QChar *>(texto.getBuffer()), texto.length());
}

// The date pattern that the language's own conventions give for a skeleton ("jm", "MMMd",
// "yMMMd"), made once per language and skeleton.
std::shared_ptr<icu::SimpleDateFormat> formatoPara(const QString &idioma, const char *esqueleto)
{
    static QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> hechos;
    const QString clave = idioma + u'/' + QLatin1StringView(esqueleto);
    if (auto hecho = hechos.value(clave))
        return hecho;

    const icu::Locale lugar(idioma.toLatin1().constData());
    UErrorCode estado = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generador(
        icu::DateTimePatternGenerator::createInstance(lugar, estado));
    if (U_FAILURE(estado))
        return nullptr;
    const icu::UnicodeString patron =
        generador->getBestPattern(icu::UnicodeString::fromUTF8(esqueleto), estado);
    if (U_FAILURE(estado))
        return nullptr;
    auto formato = std::make_shared<icu::SimpleDateFormat>(patron, lugar, estado);
    if (U_FAILURE(estado))
        return nullptr;
    hechos.insert(clave, formato);
    return formato;
}

QString conEsqueleto(const QDateTime &fecha, const QString &idioma, const char *esqueleto)
{
    const auto formato = formatoPara(idioma, esqueleto);
    if (!formato)
        return QLocale(idioma).toString(fecha, QLocale::ShortFormat);
    icu::UnicodeString texto;
    formato->format(static_cast<UDate>(fecha.toMSecsSinceEpoch()), texto);
    return desdeIcu(texto);
}

// The year and day of the year of a moment in this computer's time zone. ICU reads the zone once
// (QDateTime::toLocalTime asks the C library, which checks the zone file at every call: a listing
// of many dates paid for it once per date).
std::pair<int, int> diaLocal(const QDateTime &momento)
{
    thread_local std::unique_ptr<icu::GregorianCalendar> calendario = [] {
        UErrorCode estado = U_ZERO_ERROR;
        auto nuevo = std::make_unique<icu::GregorianCalendar>(estado);
        return U_SUCCESS(estado) ? std::move(nuevo) : nullptr;
    }();
    if (!calendario) {
        const QDate dia = momento.toLocalTime().date();
        return {dia.year(), dia.dayOfYear()};
    }
    UErrorCode estado = U_ZERO_ERROR;
    calendario->setTime(static_cast<UDate>(momento.toMSecsSinceEpoch()), estado);
    return {calendario->get(UCAL_EXTENDED_YEAR, estado), calendario->get(UCAL_DAY_OF_YEAR, estado)};
}

} // namespace

QString Formato::fechaLegible(const QDateTime &fecha, const QString &idioma, const QDateTime &ahora)
{
    const auto dia = diaLocal(fecha);
    const auto hoy = diaLocal(ahora);
    if (dia == hoy)
        return conEsqueleto(fecha, idioma, "jm");
    if (dia.first == hoy.first)
        return conEsqueleto(fecha, idioma, "MMMd");
    return conEsqueleto(fecha, idioma, "yMMMd");
}

QString Formato::tamanoLegible(qint64 bytes, const QString &idioma)
{
    static const char *const unidades[] = {"B", "KB", "MB", "GB", "TB"};
    double valor = double(bytes);
    int unidad = 0;
    while (valor >= 1000 && unidad < 4) {
        valor /= 1000;
        ++unidad;
    }
    const int decimales = unidad == 0 || valor >= 100 ? 0 : 1;
    return QLocale(idioma).toString(valor, 'f', decimales) + u' ' + QLatin1StringView(unidades[unidad]);
}

QString Formato::unir(const QStringList &partes)
{
    QStringList presentes;
    for (const QString &parte : partes) {
        if (!parte.isEmpty())
            presentes.append(parte);
    }
    return presentes.join(u" · "_s);
}

QString Formato::detalleDe(const Entrada &entrada, const QString &idioma, const QDateTime &ahora)
{
    // The text depends on the moment alone; a moment in UTC does not ask the time zone at each step
    // (an icon view formats a date for every cell it makes).
    const std::optional<qint64> modificado = entrada.modificadoMs();
    return unir({modificado ? fechaLegible(QDateTime::fromMSecsSinceEpoch(*modificado, Qt::UTC), idioma, ahora) : QString(),
                 entrada.carpeta() ? QString() : tamanoLegible(entrada.tamano(), idioma)});
}

QString Formato::fecha(const QDateTime &fecha) const
{
    return fechaLegible(fecha, idiomas::actual(), QDateTime::currentDateTime());
}

QString Formato::tamano(qint64 bytes) const
{
    return tamanoLegible(bytes, idiomas::actual());
}

QString Formato::detalle(const Entrada &entrada) const
{
    return detalleDe(entrada, idiomas::actual(), QDateTime::currentDateTimeUtc());
}

QString Formato::detalleConLugar(const QString &donde, const Entrada &entrada) const
{
    return unir({donde, detalle(entrada)});
}
