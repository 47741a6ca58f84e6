/*
 * Collects the device's addresses in two steps: ipsPropias turns Qt's interface list into plain
 * InterfazDeRed records, and ipsDeInterfaces drops those that esDeTunel recognises by name. The
 * filter reads only the records, so it gives the same result for the same list on any system.
 */
#include "red/red_propia.h"

#include <QNetworkInterface>
#include <QRegularExpression>

bool esDeTunel(const QString &nombre, const QString &nombreVisible)
{
    // System names on Linux, macOS, iOS and Android.
    static const QRegularExpression deSistema(
        QStringLiteral("^(pdp_ip|rmnet|ccmni|clat|v4-|utun|tun|ipsec|ppp|tailscale|wg)"),
        QRegularExpression::CaseInsensitiveOption);
    // Adapter names as Windows shows them ("Tailscale", "WireGuard Tunnel", "OpenVPN TAP-Windows6").
    static const QRegularExpression visible(
        QStringLiteral("tailscale|wireguard|vpn|tap-windows|wintun|cellular|mobile broadband"),
        QRegularExpression::CaseInsensitiveOption);
    // The system pattern is anchored at the start, so "wg0" matches and "eth0" does not; the
    // visible one matches anywhere, as "vpn" does in "OpenVPN TAP-Windows6".
    return deSistema.match(nombre).hasMatch() || deSistema.match(nombreVisible).hasMatch()
        || visible.match(nombreVisible).hasMatch();
}

QStringList ipsDeInterfaces(const QList<InterfazDeRed> &interfaces)
{
    QStringList ips;
    for (const InterfazDeRed &interfaz : interfaces) {
        if (!esDeTunel(interfaz.nombre, interfaz.nombreVisible))
            ips += interfaz.ips;
    }
    return ips;
}

QStringList ipsPropias()
{
    QList<InterfazDeRed> interfaces;
    const QList<QNetworkInterface> todas = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interfaz : todas) {
        InterfazDeRed propia{interfaz.name(), {}, interfaz.humanReadableName()};
        const QList<QNetworkAddressEntry> entradas = interfaz.addressEntries();
        for (const QNetworkAddressEntry &entrada : entradas) {
            const QHostAddress ip = entrada.ip();
            if (ip.isLoopback() || ip.isLinkLocal() || ip.isNull())
                continue;
            propia.ips.append(ip.toString());
        }
        // An interface left with no addresses is still appended, but adds nothing to the result.
        interfaces.append(propia);
    }
    return ipsDeInterfaces(interfaces);
}
