// One stored account: a stored text gives an account or nothing, and what an account writes reads
// back as the same account.

#include "comun.h"

#include "entrada/cuenta_nas.h"

#include <QJsonArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const QJsonDocument documento = QJsonDocument::fromJson(bytesDe(datos, tamano));
    const QJsonValue valor = documento.isArray() ? QJsonValue(documento.array()) : QJsonValue(documento.object());
    const std::optional<CuentaNas> cuenta = CuentaNas::desdeJson(valor);
    if (!cuenta)
        return 0;
    cuenta->nombreDelNas();
    cuenta->sufijo();
    const std::optional<CuentaNas> releida = CuentaNas::desdeJson(QJsonDocument::fromJson(cuenta->aJson()).object());
    EXIGIR(releida.has_value());
    EXIGIR(*releida == *cuenta);
    return 0;
}
