#pragma once

#include "trebo_red_export.h"

#include <QList>
#include <QString>
#include <QStringList>

// One network interface as the operating system lists it: its system name, the adapter's name a
// person sees (on Windows the system name is a generated one and this holds "Tailscale",
// "WireGuard"…), and its address texts (loopback and link-local already left out).
struct TREBO_RED_EXPORT InterfazDeRed
{
    QString nombre;
    QStringList ips;
    QString nombreVisible;
};

// Whether an interface is mobile data, a tunnel or a VPN (Tailscale included), judged by either of
// its names. Such interfaces say nothing about the home network.
TREBO_RED_EXPORT bool esDeTunel(const QString &nombre, const QString &nombreVisible);

// The device's own IP addresses (IPv4 and IPv6, no loopback or link-local), leaving out mobile
// data, tunnels and VPNs (Tailscale included), in the order the operating system lists them.
TREBO_RED_EXPORT QStringList ipsPropias();

// The same filter over a given list of interfaces.
TREBO_RED_EXPORT QStringList ipsDeInterfaces(const QList<InterfazDeRed> &interfaces);
