/*
 * Holds the server's shared state and the rules on it. Loading prepares the folders, reads the
 * state file and may fill the demo; later changes to sessions are written back at once. Renewal
 * tokens live in that file and outlast a restart, while access tokens, failure counters and
 * passkey codes live in memory only. Tokens and codes are stored as digests, so a lookup digests
 * what the client sent. Apart from the atomic quota, nothing here locks.
 */
#include "servidor_prueba/nucleo.h"

#include "servidor_prueba/claves.h"
#include "servidor_prueba/hogar_demo.h"

#include <QDateTime>
#include <QDir>
#include <QHostAddress>

Q_LOGGING_CATEGORY(lcServidor, "docs.servidor")

namespace prueba {

namespace {
constexpr qint64 vidaDeSesion = 60 * 24 * 3600; // a renewal token lives 60 days
constexpr qint64 ventanaDeFallos = 15 * 60;     // failed attempts count for 15 minutes
constexpr int fallosPermitidos = 5;
constexpr qint64 vidaDeCodigo = 120; // a passkey code must be exchanged within 2 minutes
} // namespace

// `opc` is empty after the move, so the members after it read `opciones`; this works because
// `opciones` is declared first in the class.
Nucleo::Nucleo(OpcionesServidor opc, Fallas &f)
    : opciones(std::move(opc))
    , fallas(f)
    , volumen(opciones.raiz)
    , m_cuota(opciones.cuota)
{
}

qint64 Nucleo::ahora()
{
    return QDateTime::currentSecsSinceEpoch();
}

QString Nucleo::archivoDeEstado() const
{
    return volumen.raiz() + QStringLiteral("/estado.json");
}

// False means the server cannot use this root. The state is read before the demo check, because
// the demo is only for a household with no people.
bool Nucleo::cargar()
{
    if (opciones.raiz.isEmpty() || !volumen.preparar()) {
        qCWarning(lcServidor) << "cannot use the root folder" << opciones.raiz;
        return false;
    }
    auto leido = EstadoCasa::cargar(archivoDeEstado());
    if (!leido) {
        qCWarning(lcServidor) << "the state file is unreadable:" << archivoDeEstado();
        return false;
    }
    estado = std::move(*leido);
    // `erase` returns the next element, so the loop advances by one or the other, never both.
    for (auto it = estado.sesiones.begin(); it != estado.sesiones.end();) {
        it = it->vence < ahora() ? estado.sesiones.erase(it) : std::next(it);
    }
    if (opciones.demo && estado.personas.isEmpty()) {
        // The demo is written into an empty root only: it never overwrites somebody's files.
        if (!QDir(volumen.carpetaNas()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            qCWarning(lcServidor) << "the demo household needs an empty root; this one holds files:" << volumen.carpetaNas();
            return false;
        }
        if (!HogarDemo(*this).llenar())
            return false;
    }
    guardar();
    return true;
}

void Nucleo::guardar()
{
    if (!estado.guardar(archivoDeEstado()))
        qCWarning(lcServidor) << "could not write the state file" << archivoDeEstado();
}

// An empty `sesion` opens a new session; a given id adds fresh tokens to that one. The tokens
// leave in clear only in this answer, as just their digests are kept.
QJsonObject Nucleo::abrirSesion(const Persona &persona, const QString &sesion)
{
    const QString id = sesion.isEmpty() ? claves::fichaNueva() : sesion;
    const QString acceso = claves::fichaNueva();
    const QString renovacion = claves::fichaNueva();
    m_accesos.insert(claves::resumen(acceso), {persona.id, id, ahora() + opciones.venceAcceso});
    estado.sesiones.insert(claves::resumen(renovacion), {id, persona.id, ahora() + vidaDeSesion});
    guardar();
    QJsonObject respuesta{
        {QStringLiteral("acceso"), acceso},
        {QStringLiteral("renovacion"), renovacion},
        {QStringLiteral("vence_acceso"), opciones.venceAcceso},
        {QStringLiteral("persona"), persona.aJson()},
    };
    const QString nas = fallas.nasDeSesion();
    if (!nas.isEmpty())
        respuesta.insert(QStringLiteral("nas"), nas);
    return respuesta;
}

// Null for an empty, unknown or expired token. A token is already expired in the second of its
// `vence`.
Persona *Nucleo::personaDeAcceso(const QString &acceso)
{
    if (acceso.isEmpty())
        return nullptr;
    const auto it = m_accesos.constFind(claves::resumen(acceso));
    if (it == m_accesos.constEnd() || it->vence <= ahora())
        return nullptr;
    return estado.persona(it->persona);
}

void Nucleo::cerrarSesion(const QString &sesion)
{
    for (auto it = m_accesos.begin(); it != m_accesos.end();)
        it = it->sesion == sesion ? m_accesos.erase(it) : std::next(it);
    for (auto it = estado.sesiones.begin(); it != estado.sesiones.end();)
        it = it->id == sesion ? estado.sesiones.erase(it) : std::next(it);
    guardar();
}

// Zero is before any current time, so the next use of each token fails; the renewal tokens stay
// and can still open new ones.
void Nucleo::vencerAccesos()
{
    for (Acceso &a : m_accesos)
        a.vence = 0;
}

// Removes the renewal tokens only: access tokens already given work until they expire.
void Nucleo::revocarSesiones(int persona)
{
    for (auto it = estado.sesiones.begin(); it != estado.sesiones.end();)
        it = it->persona == persona ? estado.sesiones.erase(it) : std::next(it);
    guardar();
}

// A sliding window: with failures at seconds 0, 10, 20, 30 and 40 the key is blocked until second
// 901, when the first drops out and four remain.
bool Nucleo::demasiados(const QString &clave)
{
    QList<qint64> &fallos = m_fallos[clave];
    fallos.removeIf([](qint64 t) { return t < ahora() - ventanaDeFallos; });
    return fallos.size() >= fallosPermitidos;
}

void Nucleo::anotarFallo(const QString &clave)
{
    m_fallos[clave].append(ahora());
}

void Nucleo::olvidarFallos(const QString &clave)
{
    m_fallos.remove(clave);
}

QString Nucleo::codigoDeLlave(int persona, const QString &reto)
{
    // Codes never exchanged would pile up, so each new one clears the expired.
    for (auto it = m_codigos.begin(); it != m_codigos.end();)
        it = it->vence < ahora() ? m_codigos.erase(it) : std::next(it);
    const QString codigo = claves::fichaNueva();
    m_codigos.insert(claves::resumen(codigo), {persona, reto, ahora() + vidaDeCodigo});
    return codigo;
}

std::optional<std::pair<int, QString>> Nucleo::tomarCodigo(const QString &codigo)
{
    const auto it = m_codigos.constFind(claves::resumen(codigo));
    if (it == m_codigos.constEnd())
        return std::nullopt;
    // Copied first, because erasing invalidates the iterator. The code is removed before its age
    // is checked, so it is spent by the first attempt even when late.
    const CodigoDeLlave tomado = *it;
    m_codigos.erase(it);
    if (tomado.vence < ahora())
        return std::nullopt;
    return std::pair{tomado.persona, tomado.reto};
}

const QJsonObject &Nucleo::hashDeNadie()
{
    // Made from a random token that is then dropped, with the same iteration setting, and kept for
    // later calls.
    if (m_nadie.isEmpty())
        m_nadie = claves::protegerClave(claves::fichaNueva(), opciones.iteracionesClave);
    return m_nadie;
}

qint64 Nucleo::espacioLibre() const
{
    const qint64 disco = volumen.libre();
    const qint64 cuota = m_cuota.load();
    // A negative quota means no limit but the disk. With 1000 allowed and 1200 in use the rest is
    // 0, not -200.
    if (cuota < 0)
        return disco;
    return qMin(disco, qMax<qint64>(0, cuota - volumen.ocupado()));
}

void Nucleo::fijarCuota(qint64 bytes)
{
    m_cuota = bytes;
}

QString Nucleo::llegadaDe(const QString &direccionRemota) const
{
    const QString forzada = fallas.llegadaForzada();
    if (!forzada.isEmpty())
        return forzada;
    QHostAddress ip(direccionRemota);
    bool esV4 = false;
    const quint32 v4 = ip.toIPv4Address(&esV4); // also unwraps IPv4-mapped IPv6
    if (esV4)
        ip = QHostAddress(v4);
    // Must come before the home networks: the fd7a range lies inside fc00::/7 and would otherwise
    // count as "casa".
    if (ip.isInSubnet(QHostAddress(QStringLiteral("100.64.0.0")), 10)
        || ip.isInSubnet(QHostAddress(QStringLiteral("fd7a:115c:a1e0::")), 48))
        return QStringLiteral("tailscale");
    static const char *const deCasa[] = {"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16", "fc00::/7"};
    bool casa = ip.isLoopback() || ip.isLinkLocal();
    for (const char *red : deCasa)
        casa = casa || ip.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(red)));
    if (casa)
        return QStringLiteral("casa");
    return QStringLiteral("afuera");
}

} // namespace prueba
