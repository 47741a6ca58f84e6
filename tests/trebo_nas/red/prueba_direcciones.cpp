/*
 * Exercises the pure address functions: reading typed text into an ordered list of addresses to
 * try, writing and comparing addresses, classifying them by connection mode, checking who
 * answered, guessing neighbours on the local network and ranking addresses. Qt Test runs each
 * `_data` slot first and then the slot it is named after once per row, so column names and types
 * must match the QFETCH lines. The slots share no state and send no requests. Only the end of the
 * last slot depends on the machine that runs it, through its real interfaces.
 */
#include "prueba_direcciones.h"

#include "red/direcciones.h"
#include "red/red_propia.h"

#include <QTest>

namespace {
// Comparing as text makes QCOMPARE check order as well as content, and a failing row prints
// readable addresses instead of QUrl objects.
QStringList textos(const QList<QUrl> &direcciones)
{
    QStringList lista;
    for (const QUrl &direccion : direcciones)
        lista.append(textoDeDireccion(direccion));
    return lista;
}
} // namespace

// The order inside each expected list is part of the contract: it is the order in which addresses
// are to be tried.
void PruebaDirecciones::interpretar_data()
{
    QTest::addColumn<QString>("escrita");
    QTest::addColumn<QStringList>("candidatos");

    // A bare name gets port 8091 over http first, then https and http on their default ports.
    QTest::newRow("nombre .local") << "nas.local"
                                   << QStringList{"http://nas.local:8091", "https://nas.local", "http://nas.local"};
    // For a .ts.net name the order turns round: https comes first, and http is offered only on
    // 8091.
    QTest::newRow("nombre .ts.net") << "nas.tail1234.ts.net"
                                    << QStringList{"https://nas.tail1234.ts.net", "http://nas.tail1234.ts.net:8091"};
    // The suffix is recognised whatever its case, and the host comes out in lower case.
    QTest::newRow(".TS.NET en mayúsculas") << "NAS.TAIL1234.TS.NET"
                                           << QStringList{"https://nas.tail1234.ts.net", "http://nas.tail1234.ts.net:8091"};
    // A typed port is kept for both schemes, and 8091 is no longer added.
    QTest::newRow("con puerto") << "192.168.1.20:9000"
                                << QStringList{"http://192.168.1.20:9000", "https://192.168.1.20:9000"};
    // A typed scheme rules out the other one; the missing port still gives two candidates, 8091
    // and then the default.
    QTest::newRow("http sin puerto") << "http://192.168.1.20"
                                     << QStringList{"http://192.168.1.20:8091", "http://192.168.1.20"};
    // With https nothing is left to guess: one candidate, its path kept and its final slash
    // removed.
    QTest::newRow("https con ruta") << "https://nas.example.com/docs/" << QStringList{"https://nas.example.com/docs"};
    QTest::newRow("http con puerto") << "http://nas.lan:8091/" << QStringList{"http://nas.lan:8091"};
    QTest::newRow("varias barras al final") << "https://nas.lan/docs///" << QStringList{"https://nas.lan/docs"};
    // A path made only of slashes counts as no path, so this gives the same two candidates as
    // "nas.lan:9000".
    QTest::newRow("solo barras") << "nas.lan:9000//" << QStringList{"http://nas.lan:9000", "https://nas.lan:9000"};
    QTest::newRow("con blancos alrededor") << "  nas.local  "
                                           << QStringList{"http://nas.local:8091", "https://nas.local", "http://nas.local"};
    // Typing 8091 is not the same as leaving it out: https is then tried on 8091 too, where the
    // bare name tries it on the default port.
    QTest::newRow("puerto 8091 sin esquema") << "nas.local:8091"
                                             << QStringList{"http://nas.local:8091", "https://nas.local:8091"};
    // From here down the input cannot be used, and the answer is an empty list rather than a
    // guess: blanks inside, nothing but blanks, a foreign scheme, no host.
    QTest::newRow("blanco adentro") << "nas local" << QStringList{};
    QTest::newRow("tabulador adentro") << "nas\tlocal" << QStringList{};
    QTest::newRow("vacío") << "   " << QStringList{};
    QTest::newRow("ftp") << "ftp://nas.local" << QStringList{};
    QTest::newRow("sin host") << "http://" << QStringList{};
}

void PruebaDirecciones::interpretar()
{
    QFETCH(QString, escrita);
    QFETCH(QStringList, candidatos);
    QCOMPARE(textos(interpretarDireccion(escrita)), candidatos);
}

void PruebaDirecciones::textoYComparacion()
{
    QCOMPARE(textoDeDireccion(QUrl("http://nas.local:8091/")), QStringLiteral("http://nas.local:8091"));
    QCOMPARE(textoDeDireccion(QUrl("https://nas.example.com/docs/")), QStringLiteral("https://nas.example.com/docs"));
    QVERIFY(mismaDireccion(QUrl("http://nas.local:8091/"), QUrl("http://nas.local:8091")));
    // A stored key reads back as the same address, whatever the NAS advertised.
    const QString clave = textoDeDireccion(QUrl("http://nas.local/docs//"));
    QCOMPARE(clave, QStringLiteral("http://nas.local/docs"));
    QCOMPARE(textoDeDireccion(QUrl(clave)), clave);
    // The scheme is part of the address: same host and port, but http and https are different.
    QVERIFY(!mismaDireccion(QUrl("http://nas.local:8091"), QUrl("https://nas.local:8091")));
    // In the optional form two missing addresses are equal, while a missing one never matches a
    // present one.
    QVERIFY(mismaDireccion(std::optional<QUrl>(), std::optional<QUrl>()));
    QVERIFY(!mismaDireccion(std::optional<QUrl>(QUrl("http://a")), std::optional<QUrl>()));
}

// The modes travel through the table as int, so modo() casts its result the same way before
// comparing.
void PruebaDirecciones::modo_data()
{
    QTest::addColumn<QUrl>("direccion");
    QTest::addColumn<int>("modo");
    const int casa = int(ModoConexion::casa);
    const int privada = int(ModoConexion::privada);
    const int internet = int(ModoConexion::internet);

    QTest::newRow("tailscale") << QUrl("http://100.100.1.1") << privada;
    QTest::newRow("tailscale borde bajo") << QUrl("http://100.64.0.1") << privada;
    QTest::newRow("fuera de tailscale") << QUrl("http://100.128.0.1") << internet;
    QTest::newRow("172.15") << QUrl("http://172.15.0.1") << internet;
    QTest::newRow("172.31") << QUrl("http://172.31.9.9") << casa;
    QTest::newRow("enlace local") << QUrl("http://169.254.3.3") << casa;
    QTest::newRow("loopback") << QUrl("http://127.0.0.1") << casa;
    QTest::newRow("10/8") << QUrl("http://10.1.2.3") << casa;
    QTest::newRow("192.168") << QUrl("http://192.168.0.9") << casa;
    QTest::newRow("pública") << QUrl("http://8.8.8.8") << internet;
    // A name without a dot can only be resolved locally, so it counts as home.
    QTest::newRow("una etiqueta") << QUrl("http://nas") << casa;
    // fd00::1 is a unique local IPv6 address; the brackets only separate it from the port.
    QTest::newRow("ipv6") << QUrl("http://[fd00::1]:8091") << casa;
    QTest::newRow(".local") << QUrl("http://nas.local") << casa;
    QTest::newRow(".lan") << QUrl("http://nas.lan") << casa;
    QTest::newRow(".home") << QUrl("http://nas.home") << casa;
    QTest::newRow("localhost") << QUrl("http://localhost:8091") << casa;
    QTest::newRow(".ts.net") << QUrl("https://nas.tail1.ts.net") << privada;
    QTest::newRow("nombre de internet") << QUrl("https://nas.example.com") << internet;
}

void PruebaDirecciones::modo()
{
    QFETCH(QUrl, direccion);
    QFETCH(int, modo);
    QCOMPARE(int(modoDeConexion(direccion)), modo);
}

// Both conditions are needed: https on a home IP fails, and so does a public name over plain http.
void PruebaDirecciones::candado()
{
    QVERIFY(!conCandadoUnico(QUrl("https://192.168.1.5")));
    QVERIFY(conCandadoUnico(QUrl("https://nas.tail1.ts.net")));
    QVERIFY(conCandadoUnico(QUrl("https://nas.example.com")));
    QVERIFY(!conCandadoUnico(QUrl("http://nas.example.com")));
}

void PruebaDirecciones::delNas_data()
{
    QTest::addColumn<QUrl>("direccion");
    QTest::addColumn<bool>("contesto");
    QTest::addColumn<QString>("nas");      // empty: no identity in the answer
    QTest::addColumn<QString>("esperado"); // empty: none expected
    QTest::addColumn<bool>("esDelNas");

    // Without an answer the result is false even though both identities match, so contesto has to
    // be looked at first.
    QTest::newRow("sin respuesta") << QUrl("http://nas.lan") << false << "n1" << "n1" << false;
    // With no identity expected, whichever NAS answers is accepted.
    QTest::newRow("nada esperado") << QUrl("http://nas.lan") << true << "otro" << "" << true;
    QTest::newRow("igual") << QUrl("http://nas.lan") << true << "n1" << "n1" << true;
    QTest::newRow("distinto") << QUrl("https://nas.example.com") << true << "n2" << "n1" << false;
    // When the answer carries no identity, the address has to vouch for it. Plain http and https
    // on a home IP cannot; https on a .ts.net name can, the same split as in candado().
    QTest::newRow("sin nas, http casa") << QUrl("http://nas.lan") << true << "" << "n1" << false;
    QTest::newRow("sin nas, https casa") << QUrl("https://192.168.1.2") << true << "" << "n1" << false;
    QTest::newRow("sin nas, https ts.net") << QUrl("https://nas.t.ts.net") << true << "" << "n1" << true;
}

void PruebaDirecciones::delNas()
{
    QFETCH(QUrl, direccion);
    QFETCH(bool, contesto);
    QFETCH(QString, nas);
    QFETCH(QString, esperado);
    QFETCH(bool, esDelNas);
    RespuestaDeSalud respuesta;
    respuesta.contesto = contesto;
    // An empty cell must stay a missing value; storing "" would test an identity that is present
    // but empty, which is another case.
    if (!nas.isEmpty())
        respuesta.nas = nas;
    const std::optional<QString> nasEsperado = esperado.isEmpty() ? std::nullopt : std::optional(esperado);
    // The local bool fetched above hides the function of the same name, hence the leading `::`.
    QCOMPARE(::esDelNas(direccion, respuesta, nasEsperado), esDelNas);
}

void PruebaDirecciones::redParecida_data()
{
    QTest::addColumn<QUrl>("casa");
    QTest::addColumn<QStringList>("propias");
    QTest::addColumn<bool>("parecida");
    QTest::newRow("misma /22") << QUrl("http://192.168.4.10:8091") << QStringList{"192.168.7.200"} << true;
    QTest::newRow("otra /22") << QUrl("http://192.168.4.10:8091") << QStringList{"192.168.8.1"} << false;
    QTest::newRow("alguna de varias") << QUrl("http://10.0.0.5") << QStringList{"fe80::1", "172.20.0.1", "10.0.3.1"} << true;
    // A name offers no IP to compare, so the answer is false.
    QTest::newRow("casa con nombre") << QUrl("http://nas.local:8091") << QStringList{"192.168.1.3"} << false;
    QTest::newRow("sin propias") << QUrl("http://192.168.4.10") << QStringList{} << false;
}

void PruebaDirecciones::redParecida()
{
    QFETCH(QUrl, casa);
    QFETCH(QStringList, propias);
    QFETCH(bool, parecida);
    QCOMPARE(redParecidaALaDeCasa(casa, propias), parecida);
}

void PruebaDirecciones::candidatos()
{
    const QList<QUrl> una = candidatosDeLaRed({"192.168.1.37"});
    // A /24 has 254 usable hosts; leaving out the machine's own .37 gives 253.
    QCOMPARE(una.size(), 253);
    QCOMPARE(textoDeDireccion(una.first()), QStringLiteral("http://192.168.1.1:8091"));
    QCOMPARE(textoDeDireccion(una.at(1)), QStringLiteral("http://192.168.1.2:8091"));
    QVERIFY(!textos(una).contains("http://192.168.1.37:8091"));
    QCOMPARE(textoDeDireccion(una.last()), QStringLiteral("http://192.168.1.254:8091"));

    // A second own address in the same /24 adds no second sweep of that network.
    QCOMPARE(candidatosDeLaRed({"192.168.1.37", "192.168.1.40"}), una);
    // Tailscale, public and IPv6 addresses yield nothing to sweep.
    QVERIFY(candidatosDeLaRed({"100.101.2.3", "8.8.8.8", "fd00::3"}).isEmpty());

    // Two networks: both routers first, then the rest of each.
    const QStringList dos = textos(candidatosDeLaRed({"10.0.0.7", "172.16.5.9"}));
    QCOMPARE(dos.size(), 2 * 253);
    QCOMPARE(dos.at(0), QStringLiteral("http://10.0.0.1:8091"));
    QCOMPARE(dos.at(1), QStringLiteral("http://172.16.5.1:8091"));
    QCOMPARE(dos.at(2), QStringLiteral("http://10.0.0.2:8091"));
}

void PruebaDirecciones::rangoYPar()
{
    // A lower rank is better: https before http, and within each scheme .ts.net before other
    // names. A home address ranks last, at 9, even with https.
    QCOMPARE(rangoDeDireccion(QUrl("https://nas.t.ts.net")), 0);
    QCOMPARE(rangoDeDireccion(QUrl("https://nas.example.com")), 1);
    QCOMPARE(rangoDeDireccion(QUrl("http://nas.t.ts.net:8091")), 2);
    QCOMPARE(rangoDeDireccion(QUrl("http://nas.example.com")), 3);
    QCOMPARE(rangoDeDireccion(QUrl("https://192.168.1.2")), 9);

    const QUrl servidor("http://192.168.1.20:8091");
    // The advertised addresses rank 2, 0 and 1 in the order given, so the second must win on rank
    // and not on position.
    const ParDeDirecciones par = direccionesParaElegir(
        servidor, {QUrl("http://nas.t.ts.net:8091"), QUrl("https://nas.t.ts.net"), QUrl("https://nas.example.com")});
    QVERIFY(par.casa && mismaDireccion(*par.casa, servidor));
    QVERIFY(par.afuera && mismaDireccion(*par.afuera, QUrl("https://nas.t.ts.net")));

    // Both https names rank 1, and the tie goes to the server address. Home is filled from the
    // advertised list, so the server need not be the home one.
    const ParDeDirecciones empate = direccionesParaElegir(
        QUrl("https://uno.example.com"), {QUrl("https://dos.example.com"), QUrl("http://nas.lan:8091")});
    QVERIFY(mismaDireccion(*empate.afuera, QUrl("https://uno.example.com")));
    QVERIFY(mismaDireccion(*empate.casa, QUrl("http://nas.lan:8091")));

    const ParDeDirecciones soloCasa = direccionesParaElegir(servidor, {});
    QVERIFY(!soloCasa.afuera);
    QVERIFY(soloCasa.casa);
}

void PruebaDirecciones::interfazDeTunel_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<bool>("deTunel");
    QTest::newRow("linux eth0") << "eth0" << "eth0" << false;
    QTest::newRow("linux tailscale0") << "tailscale0" << "tailscale0" << true;
    QTest::newRow("linux wg0") << "wg0" << "wg0" << true;
    // Mobile data interfaces are flagged as well, although they are not tunnels.
    QTest::newRow("android rmnet") << "rmnet_data0" << "rmnet_data0" << true;
    QTest::newRow("macos utun") << "utun3" << "utun3" << true;
    // On Windows the system name says little: ethernet_32769 is a real card and ethernet_32775 is
    // Tailscale, so the visible name has to decide.
    QTest::newRow("windows ethernet") << "ethernet_32769" << "Ethernet" << false;
    QTest::newRow("windows wi-fi") << "wireless_32768" << "Wi-Fi" << false;
    QTest::newRow("windows tailscale") << "ethernet_32775" << "Tailscale" << true;
    QTest::newRow("windows wireguard") << "ethernet_32780" << "WireGuard Tunnel" << true;
    QTest::newRow("windows openvpn") << "ethernet_32781" << "OpenVPN TAP-Windows6" << true;
    QTest::newRow("windows móvil") << "mobile_32769" << "Cellular" << true;
    QTest::newRow("nombre visible vacío") << "en0" << "" << false;
}

void PruebaDirecciones::interfazDeTunel()
{
    QFETCH(QString, nombre);
    QFETCH(QString, visible);
    QFETCH(bool, deTunel);
    QCOMPARE(esDeTunel(nombre, visible), deTunel);
}

void PruebaDirecciones::filtroDeInterfaces()
{
    // Only eth0, wlan0 and en0 should pass. TUN1 must be dropped despite its capitals, and the
    // last entry is caught by its visible name alone.
    const QList<InterfazDeRed> interfaces{
        {"eth0", {"192.168.1.5", "fd00::5"}, {}}, {"tailscale0", {"100.101.1.1"}, {}}, {"wg0", {"10.8.0.2"}, {}},
        {"TUN1", {"10.9.0.1"}, {}},               {"utun3", {"10.10.0.1"}, {}},         {"ppp0", {"10.11.0.1"}, {}},
        {"rmnet_data0", {"10.12.0.1"}, {}},       {"wlan0", {"10.0.0.9"}, {}},          {"clat4", {"192.0.0.4"}, {}},
        {"v4-rmnet", {"192.0.0.5"}, {}},          {"en0", {"172.16.0.3"}, {}},
        {"ethernet_32775", {"100.64.0.7"}, "Tailscale"},
    };
    QCOMPARE(ipsDeInterfaces(interfaces), (QStringList{"192.168.1.5", "fd00::5", "10.0.0.9", "172.16.0.3"}));

    // The real list leaves out loopback.
    const QStringList propias = ipsPropias();
    // Only absences can be checked here, since the real addresses vary from one machine to
    // another.
    QVERIFY(!propias.contains("127.0.0.1"));
    QVERIFY(!propias.contains("::1"));
}
