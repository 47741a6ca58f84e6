// What a person types as the NAS address: the candidates are always absolute http(s) addresses
// without credentials, query or fragment, distinct, and their stored text reads back the same.

#include "comun.h"

#include "red/direcciones.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const QString escrita = QString::fromUtf8(bytesDe(datos, tamano));
    const QList<QUrl> candidatas = interpretarDireccion(escrita);
    QSet<QString> claves;
    for (const QUrl &candidata : candidatas) {
        EXIGIR(candidata.isValid());
        EXIGIR(candidata.scheme() == QLatin1String("http") || candidata.scheme() == QLatin1String("https"));
        EXIGIR(!candidata.host().isEmpty());
        EXIGIR(candidata.userInfo().isEmpty() && !candidata.hasQuery() && !candidata.hasFragment());
        const QString clave = textoDeDireccion(candidata);
        EXIGIR(!claves.contains(clave));
        claves.insert(clave);
        EXIGIR(mismaDireccion(QUrl(clave), candidata));
        EXIGIR(modoDeConexion(QUrl(clave)) == modoDeConexion(candidata));
        const int rango = rangoDeDireccion(candidata);
        EXIGIR(rango >= 0 && rango <= 9);
        conCandadoUnico(candidata);
    }
    modoDeConexion(QUrl(escrita));
    modoDeConexion(QUrl(escrita, QUrl::TolerantMode));
    return 0;
}
