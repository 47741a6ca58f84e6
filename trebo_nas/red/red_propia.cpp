#include "red/red_propia.h"

#include <QNetworkInterface>
#include <QRegularExpression>

QStringList ipsDeInterfaces(const QList<InterfazDeRed> &interfaces)
{
    // Mobile data, tunnels and VPNs (Tailscale included) say nothing about the home network.
    static const QRegularExpression deTunel(
        QStringLiteral("^(pdp_ip|rmnet|ccmni|clat|v4-|utun|tun|ipsec|ppp|tailscale|wg)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList ips;
    for (const InterfazDeRed &interfaz : interfaces) {
        if (!deTunel.match(interfaz.nombre).hasMatch())
            ips += interfaz.ips;
    }
    return ips;
}

QStringList ipsPropias()
{
    QList<InterfazDeRed> interfaces;
    const QList<QNetworkInterface> todas = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interfaz : todas) {
        InterfazDeRed propia{interfaz.name(), {}};
        const QList<QNetworkAddressEntry> entradas = interfaz.addressEntries();
        for (const QNetworkAddressEntry &entrada : entradas) {
            const QHostAddress ip = entrada.ip();
            if (ip.isLoopback() || ip.isLinkLocal() || ip.isNull())
                continue;
            propia.ips.append(ip.toString());
        }
        interfaces.append(propia);
    }
    return ipsDeInterfaces(interfaces);
}
