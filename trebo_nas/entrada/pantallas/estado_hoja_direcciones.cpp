/*
 * Serves the sheet where the person picks a known NAS address or types another. The rows are built
 * from the discovery on each read, and the sheet itself keeps only whether it is typing, whether
 * it is connecting and the last error. Picking a row, or typing an address that turns out well,
 * leaves the choice with the discovery and emits cerrar; a failed attempt keeps the sheet open
 * with its message.
 */
#include "entrada/pantallas/estado_hoja_direcciones.h"

#include "entrada/direcciones_de_entrada.h"
#include "entrada/pantallas/textos_de_direccion.h"
#include "entrada/pantallas/textos_de_entrar.h"

#include <QVariantMap>

namespace {

bool esTailscale(const QUrl &direccion)
{
    return modoDeConexion(direccion) == ModoConexion::privada;
}

bool esSegura(const QUrl &direccion)
{
    return direccion.scheme() == QLatin1String("https");
}

QString tipoDe(const QUrl &direccion)
{
    switch (modoDeConexion(direccion)) {
    case ModoConexion::casa:
        return QStringLiteral("casa");
    case ModoConexion::privada:
        return QStringLiteral("tailscale");
    case ModoConexion::internet:
        break;
    }
    // Outside the switch, so that each path returns a type.
    return QStringLiteral("internet");
}

} // namespace

void EstadoHojaDirecciones::ponerDirecciones(DireccionesDeEntrada *direcciones)
{
    if (m_direcciones == direcciones)
        return;
    if (m_direcciones)
        disconnect(m_direcciones, nullptr, this, nullptr);
    m_direcciones = direcciones;
    // With no known address there is no row to pick, so the sheet starts with typing. This is
    // decided once for each discovery: addresses found later do not take the person out of the
    // field.
    m_escribiendo = !m_direcciones || m_direcciones->conocidas().isEmpty();
    if (m_direcciones)
        connect(m_direcciones, &DireccionesDeEntrada::cambio, this, &EstadoHojaDirecciones::cambio);
    Q_EMIT cambio();
}

QList<QUrl> EstadoHojaDirecciones::direccionesDeLasFilas() const
{
    if (!m_direcciones)
        return {};
    const QList<QUrl> conocidas = m_direcciones->conocidas();
    // One https address of the private network is enough to make its other addresses without https
    // superfluous.
    const bool haySegura = std::any_of(conocidas.begin(), conocidas.end(),
                                       [](const QUrl &d) { return esTailscale(d) && esSegura(d); });
    const std::optional<QUrl> &elegida = m_direcciones->elegida();
    QList<QUrl> filas;
    for (const QUrl &direccion : conocidas) {
        // With a home address and the private one over both http and https, the rows are home and
        // private https. If the private http one is the chosen address, all three stay, so the
        // current choice never vanishes from the list.
        const bool sobra = haySegura && esTailscale(direccion) && !esSegura(direccion)
            && !mismaDireccion(direccion, elegida);
        if (!sobra)
            filas << direccion;
    }
    return filas;
}

QVariantList EstadoHojaDirecciones::filas() const
{
    QVariantList filas;
    for (const QUrl &direccion : direccionesDeLasFilas()) {
        // The discovery is there whenever the loop runs, since without it the list of rows is
        // empty.
        const Contesta estado = m_direcciones->estadoDe(direccion);
        filas << QVariantMap{
            {QStringLiteral("direccion"), direccion},
            {QStringLiteral("tipo"), tipoDe(direccion)},
            {QStringLiteral("titulo"), TextosDeDireccion::nombreDeDireccion(direccion)},
            {QStringLiteral("subtitulo"), TextosDeDireccion::sinEsquema(direccion)},
            {QStringLiteral("estado"), int(estado)},
            {QStringLiteral("textoDelEstado"),
             estado == Contesta::si ? TextosDeDireccion::responde()
                                    : estado == Contesta::no ? TextosDeDireccion::noResponde() : QString()},
            {QStringLiteral("elegida"), mismaDireccion(direccion, m_direcciones->elegida())},
        };
    }
    return filas;
}

void EstadoHojaDirecciones::elegir(const QUrl &direccion)
{
    if (!m_direcciones)
        return;
    m_direcciones->elegirAMano(direccion);
    Q_EMIT cerrar();
}

void EstadoHojaDirecciones::otraDireccion()
{
    // Once typing is on, only a change of discovery in ponerDirecciones can turn it off.
    if (m_escribiendo)
        return;
    m_escribiendo = true;
    Q_EMIT cambio();
}

void EstadoHojaDirecciones::conectar(const QString &escrita)
{
    // A press is ignored while another attempt or a sign-in runs; the latter must keep the address
    // it started with.
    if (!m_conectando && m_direcciones && !m_direcciones->fija())
        conectarAhora(escrita);
}

QCoro::Task<> EstadoHojaDirecciones::conectarAhora(QString escrita)
{
    if (!m_direcciones)
        co_return;
    QPointer<EstadoHojaDirecciones> yo(this);
    m_conectando = true;
    m_error.clear();
    // Sent before the wait, so the sheet shows that it is connecting and drops the message of the
    // previous attempt.
    Q_EMIT cambio();
    const DireccionEscrita resultado = co_await m_direcciones->usarEscrita(escrita);
    // The sheet may be closed and destroyed while the address is tried; its members are not
    // touched then.
    if (!yo)
        co_return;
    if (resultado == DireccionEscrita::lista) {
        // Lowered before cerrar goes out, so whoever handles the signal finds no attempt running.
        m_conectando = false;
        Q_EMIT cerrar();
        Q_EMIT cambio();
        co_return;
    }
    m_conectando = false;
    // `lista` has already returned above, so a result other than `invalida` means that the NAS did
    // not answer.
    m_error = resultado == DireccionEscrita::invalida ? TextosDeEntrar::direccionInvalida()
                                                      : TextosDeEntrar::noContesta();
    Q_EMIT cambio();
}
