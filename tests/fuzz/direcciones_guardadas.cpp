// The stored address set of an account: any stored text reads without failing, and what is
// written from a read set reads back the same.

#include "comun.h"

#include "entrada/direcciones_guardadas.h"
#include "red/direcciones.h"

namespace {

// The store is read leniently (any text that parses counts); the round trip is owed only to the
// addresses the app itself writes: absolute http(s) addresses with a host.
bool deLaApp(const std::optional<QUrl> &direccion)
{
    return !direccion
        || ((direccion->scheme() == QLatin1String("http") || direccion->scheme() == QLatin1String("https"))
            && !direccion->host().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const DireccionesGuardadas leidas = DireccionesGuardadas::desdeTexto(QString::fromUtf8(bytesDe(datos, tamano)));
    if (!leidas.servidor || !leidas.ultima)
        return 0;
    for (const auto &direccion : {leidas.servidor, leidas.casa, leidas.afuera, leidas.ultima}) {
        if (!deLaApp(direccion))
            return 0;
    }
    EXIGIR(leidas.incluye(*leidas.servidor));
    const QByteArray escrito =
        DireccionesGuardadas::aJson(*leidas.servidor, leidas.casa, leidas.afuera, *leidas.ultima, leidas.preferencia);
    const DireccionesGuardadas releidas = DireccionesGuardadas::desdeTexto(QString::fromUtf8(escrito));
    EXIGIR(mismaDireccion(releidas.servidor, leidas.servidor));
    EXIGIR(mismaDireccion(releidas.casa, leidas.casa));
    EXIGIR(mismaDireccion(releidas.afuera, leidas.afuera));
    EXIGIR(mismaDireccion(releidas.ultima, leidas.ultima));
    EXIGIR(releidas.preferencia == leidas.preferencia);
    return 0;
}
