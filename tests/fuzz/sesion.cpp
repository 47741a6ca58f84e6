// The session answer: either ErrorDeProtocolo or tokens, an expiry and a person; never a crash.

#include "comun.h"

#include "red/error_de_protocolo.h"
#include "red/respuesta_de_sesion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const auto objeto = objetoDe(datos, tamano);
    if (!objeto)
        return 0;
    const QDateTime ahora(QDate(2026, 3, 1), QTime(12, 0));
    try {
        const RespuestaDeSesion leida = RespuestaDeSesion::leer(*objeto, ahora);
        EXIGIR(!leida.nas || !leida.nas->isEmpty());
        EXIGIR(leida.fichas.acceso == objeto->value(QLatin1String("acceso")).toString());
        EXIGIR(leida.fichas.renovacion == objeto->value(QLatin1String("renovacion")).toString());
    } catch (const ErrorDeProtocolo &) {
    }
    return 0;
}
