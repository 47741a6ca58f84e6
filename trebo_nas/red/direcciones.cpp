/*
 * Turns typed text into candidate URLs, sorts hosts by kind of network, and compares and ranks
 * addresses, without sending anything. Comparison and duplicate removal rest on textoDeDireccion.
 * modoDeConexion decides the kind of network, which conCandadoUnico, esDelNas and rangoDeDireccion
 * build on, and direccionesParaElegir uses that kind and rank to choose the pair. No function
 * keeps mutable state between calls.
 */
#include "red/direcciones.h"

#include "red/app_nas.h"

#include <QRegularExpression>
#include <QSet>

#include <array>

QString textoDeDireccion(const QUrl &direccion)
{
    QString texto = direccion.toString();
    while (texto.endsWith(QLatin1Char('/')))
        texto.chop(1);
    return texto;
}

bool mismaDireccion(const QUrl &a, const QUrl &b)
{
    return textoDeDireccion(a) == textoDeDireccion(b);
}

bool mismaDireccion(const std::optional<QUrl> &a, const std::optional<QUrl> &b)
{
    if (!a || !b)
        return !a && !b;
    return mismaDireccion(*a, *b);
}

namespace {

// The four octets of a dotted IPv4 text, when it is one. Octets above 255 are kept as they come.
std::optional<std::array<int, 4>> octetos(const QString &texto)
{
    const QStringList partes = texto.split(QLatin1Char('.'));
    if (partes.size() != 4)
        return std::nullopt;
    std::array<int, 4> resultado{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        resultado[i] = partes[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return resultado;
}

QUrl armar(const QString &esquema, const QString &host, int puerto, const QString &ruta)
{
    QUrl url;
    url.setScheme(esquema);
    url.setHost(host);
    // QUrl reports a port that was not written as -1, so a negative value here leaves the URL
    // without one.
    if (puerto >= 0)
        url.setPort(puerto);
    url.setPath(ruta);
    return url;
}

// Narrower than what modoDeConexion calls home: loopback and 169.254 addresses count as home there
// but are not searched. In the 172 block only 172.16 to 172.31 qualify.
bool esPrivadaParaBuscar(const std::array<int, 4> &o)
{
    return o[0] == 10 || (o[0] == 192 && o[1] == 168) || (o[0] == 172 && o[1] >= 16 && o[1] <= 31);
}

} // namespace

QList<QUrl> interpretarDireccion(const QString &escrita)
{
    const QString texto = escrita.trimmed();
    // The outer blanks are already trimmed, so a match is inside the text: "mi nas" is refused
    // here instead of being repaired by TolerantMode.
    static const QRegularExpression blanco(QStringLiteral("\\s"));
    if (texto.isEmpty() || texto.contains(blanco))
        return {};
    const bool conEsquema = texto.contains(QLatin1String("://"));
    // The added scheme only serves the parsing: "nas:8080" alone would read as a URL of scheme
    // "nas". The candidates below choose their own schemes.
    const QUrl url(conEsquema ? texto : QStringLiteral("http://") + texto, QUrl::TolerantMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) || url.port() == 0)
        return {};

    // Every trailing "/" goes: the stored text of an address drops one, and must read back as the
    // same address.
    QString ruta = url.path();
    while (ruta.endsWith(QLatin1Char('/')))
        ruta.chop(1);

    const QString host = url.host();
    const int puerto = url.port();
    const int puertoDocs = AppNas::docs().puerto;
    const QString http = QStringLiteral("http");
    const QString https = QStringLiteral("https");

    QList<QUrl> candidatos;
    if (conEsquema) {
        // Plain http without a port is ambiguous, so the docs port is tried before the default
        // one. An https address, or one with a port, is taken as typed.
        if (esquema == http && puerto < 0)
            candidatos = {armar(http, host, puertoDocs, ruta), armar(http, host, -1, ruta)};
        else
            candidatos = {armar(esquema, host, puerto, ruta)};
    } else if (puerto >= 0) {
        candidatos = {armar(http, host, puerto, ruta), armar(https, host, puerto, ruta)};
    } else if (host.toLower().endsWith(QLatin1String(".ts.net"))) {
        // Tailscale names can have certificates, so https on its default port goes before http on
        // the docs port.
        candidatos = {armar(https, host, -1, ruta), armar(http, host, puertoDocs, ruta)};
    } else {
        candidatos = {armar(http, host, puertoDocs, ruta), armar(https, host, -1, ruta),
                      armar(http, host, -1, ruta)};
    }

    QList<QUrl> unicos;
    QSet<QString> vistos;
    // The first of two equal texts stays, which keeps the order of preference.
    for (const QUrl &candidato : std::as_const(candidatos)) {
        const QString clave = textoDeDireccion(candidato);
        if (!vistos.contains(clave)) {
            vistos.insert(clave);
            unicos.append(candidato);
        }
    }
    return unicos;
}

ModoConexion modoDeConexion(const QUrl &direccion)
{
    const QString host = direccion.host().toLower();
    if (host.endsWith(QLatin1String(".ts.net")))
        return ModoConexion::privada;
    if (const auto o = octetos(host)) {
        const int a = (*o)[0];
        const int b = (*o)[1];
        if (a == 100 && b >= 64 && b <= 127)
            return ModoConexion::privada;
        if (a == 10 || a == 127 || (a == 192 && b == 168) || (a == 172 && b >= 16 && b <= 31)
            || (a == 169 && b == 254))
            return ModoConexion::casa;
        return ModoConexion::internet;
    }
    // Reached only by hosts that are not dotted IPv4. A name without a dot, such as "trebo", can
    // only be resolved locally and counts as home.
    if (!host.contains(QLatin1Char('.')) || host.endsWith(QLatin1String(".local"))
        || host.endsWith(QLatin1String(".lan")) || host.endsWith(QLatin1String(".home"))
        || host == QLatin1String("localhost"))
        return ModoConexion::casa;
    return ModoConexion::internet;
}

bool conCandadoUnico(const QUrl &direccion)
{
    return direccion.scheme().toLower() == QLatin1String("https")
        && modoDeConexion(direccion) != ModoConexion::casa;
}

bool esDelNas(const QUrl &direccion, const RespuestaDeSalud &respuesta,
              const std::optional<QString> &nasEsperado)
{
    if (!respuesta.contesto)
        return false;
    if (!nasEsperado || nasEsperado->isEmpty())
        return true;
    // Without an identifier there is nothing to compare, so the address decides: https outside the
    // home network passes, while plain http or a home address does not.
    if (!respuesta.nas)
        return conCandadoUnico(direccion);
    return *respuesta.nas == *nasEsperado;
}

bool redParecidaALaDeCasa(const QUrl &casa, const QStringList &ipsPropias)
{
    const auto deCasa = octetos(casa.host());
    if (!deCasa)
        return false;
    for (const QString &ip : ipsPropias) {
        const auto propia = octetos(ip);
        // The integer division by 4 drops the two low bits of the third octet, which leaves the
        // /22: 192.168.4.x and 192.168.7.x both give 1, while 192.168.8.x gives 2.
        if (propia && (*propia)[0] == (*deCasa)[0] && (*propia)[1] == (*deCasa)[1]
            && (*propia)[2] / 4 == (*deCasa)[2] / 4)
            return true;
    }
    return false;
}

QList<QUrl> candidatosDeLaRed(const QStringList &ipsPropias)
{
    const int puerto = AppNas::docs().puerto;
    const auto direccion = [puerto](int a, int b, int c, int d) {
        return QUrl(QStringLiteral("http://%1.%2.%3.%4:%5").arg(a).arg(b).arg(c).arg(d).arg(puerto));
    };
    QList<QUrl> primeros;
    QList<QUrl> resto;
    QSet<QString> prefijos;
    for (const QString &ip : ipsPropias) {
        const auto o = octetos(ip);
        if (!o || !esPrivadaParaBuscar(*o))
            continue;
        const QString prefijo = QStringLiteral("%1.%2.%3").arg((*o)[0]).arg((*o)[1]).arg((*o)[2]);
        // Two interfaces on the same /24, such as cable and Wi-Fi, must not have it searched
        // twice.
        if (prefijos.contains(prefijo))
            continue;
        prefijos.insert(prefijo);
        primeros.append(direccion((*o)[0], (*o)[1], (*o)[2], 1));
        for (int k = 2; k <= 254; ++k) {
            if (k != (*o)[3])
                resto.append(direccion((*o)[0], (*o)[1], (*o)[2], k));
        }
    }
    return primeros + resto;
}

int rangoDeDireccion(const QUrl &direccion)
{
    const bool segura = direccion.scheme().toLower() == QLatin1String("https");
    // https weighs more than the kind of network: internet over https (1) comes before private
    // over http (2).
    switch (modoDeConexion(direccion)) {
    case ModoConexion::privada:
        return segura ? 0 : 2;
    case ModoConexion::internet:
        return segura ? 1 : 3;
    case ModoConexion::casa:
        break;
    }
    return 9;
}

ParDeDirecciones direccionesParaElegir(const QUrl &servidor, const QList<QUrl> &anunciadas)
{
    // The server address goes first, so it wins ties: the first home address is kept, and an away
    // address is replaced only by a strictly lower rank. A server of rank 1 stays against an
    // advertised 1 and yields to a 0.
    const QList<QUrl> todas = QList<QUrl>{servidor} + anunciadas;
    ParDeDirecciones par;
    int mejorRango = 9;
    for (const QUrl &direccion : todas) {
        if (!par.casa && modoDeConexion(direccion) == ModoConexion::casa)
            par.casa = direccion;
        const int rango = rangoDeDireccion(direccion);
        if (rango <= 8 && rango < mejorRango) {
            mejorRango = rango;
            par.afuera = direccion;
        }
    }
    return par;
}
