// One entry of a listing: either an Entrada or ErrorDeForma. What an entry writes (the recents
// store) reads back as the same entry, and the quick date reader agrees with Qt's wherever both
// read a date (to the millisecond: past three decimals of a second Qt rounds and we cut).

#include "comun.h"

#include "docs_ondrel/api/entrada.h"
#include "docs_ondrel/api/error_de_forma.h"

#include <QJsonValue>

namespace {

void compararFechas(const QString &texto)
{
    const std::optional<qint64> nuestra = Entrada::leerFecha(texto);
    const QDateTime deQt = QDateTime::fromString(texto, Qt::ISODateWithMs);
    if (nuestra && deQt.isValid() && qAbs(*nuestra - deQt.toMSecsSinceEpoch()) > 1) {
        std::fprintf(stderr, "%lld frente a %lld\n", static_cast<long long>(*nuestra),
                     static_cast<long long>(deQt.toMSecsSinceEpoch()));
        EXIGIR(false);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const auto objeto = objetoDe(datos, tamano);
    if (!objeto) {
        compararFechas(QString::fromUtf8(bytesDe(datos, tamano)));
        return 0;
    }
    const QJsonValue fecha = objeto->value(QLatin1String("modificado"));
    if (fecha.isString())
        compararFechas(fecha.toString());
    try {
        const Entrada entrada = Entrada::desde(*objeto);
        entrada.extension();
        entrada.nombreSinExtension();
        entrada.clase();
        // Dates Qt writes in ISO 8601: the years 0 to 9999.
        const bool fechaEscribible = !entrada.modificadoMs()
            || (*entrada.modificadoMs() >= -62167219200000LL && *entrada.modificadoMs() < 253402300800000LL);
        if (fechaEscribible)
            EXIGIR(Entrada::desde(entrada.aJson()) == entrada);
    } catch (const ErrorDeForma &) {
    }
    return 0;
}
