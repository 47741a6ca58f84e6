#pragma once

#include "trebo_entrada_export.h"
#include "red/direcciones.h"
#include "red/eleccion_de_direccion.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <optional>

class SesionNas;

// The candidate addresses of one visit to the sign-in screen: the last account's stored addresses,
// the last server address, typed addresses, a LAN search and the NAS's advertised secure address.
// Measures each, keeps them sorted home first, and picks one automatically until the person picks
// one by hand. Emits `cambio` on every change of what it shows, until it is closed.
class TREBO_ENTRADA_EXPORT DireccionesDeEntrada : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList conocidas READ conocidasParaQml NOTIFY cambio)
    Q_PROPERTY(QUrl elegida READ elegidaParaQml NOTIFY cambio)
    Q_PROPERTY(bool aMano READ aMano NOTIFY cambio)
    Q_PROPERTY(bool buscando READ buscando NOTIFY cambio)
    Q_PROPERTY(QUrl conCandado READ conCandadoParaQml NOTIFY cambio)
    Q_PROPERTY(bool fija READ fija NOTIFY cambio)

public:
    explicit DireccionesDeEntrada(SesionNas *sesion, QObject *parent = nullptr);

    // Fills the candidates at the start of the sign-in screen, measures them and chooses.
    QCoro::Task<> arrancar();
    // Searches the network when nothing is known; otherwise measures everything again.
    QCoro::Task<> buscarDeNuevo();
    // Checks a typed address: the first of its candidates that answers is added and chosen.
    QCoro::Task<DireccionEscrita> usarEscrita(QString escrita);

    // Adds the address, chooses it and measures it in the background (automatic choice goes on).
    Q_INVOKABLE void usar(const QUrl &direccion);
    // Adds the address and chooses it for good: automatic choice stops.
    Q_INVOKABLE void elegirAMano(const QUrl &direccion);
    // No more notifications; measurements still running finish silently.
    Q_INVOKABLE void cerrar();
    // While fixed (a sign-in runs on the chosen address), the choice does not change: choosing
    // by hand, searching again and the automatic choice are ignored.
    void fijar(bool fija);

    QList<QUrl> conocidas() const { return m_conocidas; }
    Contesta estadoDe(const QUrl &direccion) const;
    std::optional<Llegada> llegadaDe(const QUrl &direccion) const;
    // Contesta and Llegada as ordinals for QML; a missing Llegada is -1.
    Q_INVOKABLE int estadoDeParaQml(const QUrl &direccion) const { return static_cast<int>(estadoDe(direccion)); }
    Q_INVOKABLE int llegadaDeParaQml(const QUrl &direccion) const;
    // The first candidate over https.
    std::optional<QUrl> conCandado() const;
    const std::optional<QUrl> &elegida() const { return m_elegida; }
    bool aMano() const { return m_aMano; }
    bool buscando() const { return m_buscando; }
    bool cerrada() const { return m_cerrada; }
    bool fija() const { return m_fija; }
    PreferenciaDireccion preferencia() const { return m_preferencia; }
    const QStringList &propias() const { return m_propias; }

    // The sign-in order: home 0, Tailscale https 1, internet https 2, Tailscale http 3,
    // internet http 4.
    static int rangoDeEntrada(const QUrl &direccion);

Q_SIGNALS:
    void cambio();

private:
    bool agregar(const QUrl &direccion);
    QCoro::Task<> medirUna(QUrl direccion);
    QCoro::Task<> medirLlegada(QUrl direccion);
    QCoro::Task<> medirTodas();
    void elegirSola();
    QCoro::Task<> buscarSegura();
    QCoro::Task<> buscarEnLaRed();
    void avisar();

    QVariantList conocidasParaQml() const;
    QUrl elegidaParaQml() const { return m_elegida.value_or(QUrl()); }
    QUrl conCandadoParaQml() const { return conCandado().value_or(QUrl()); }

    QPointer<SesionNas> m_sesion;
    QList<QUrl> m_conocidas;
    QHash<QString, Contesta> m_estados;
    QHash<QString, std::optional<Llegada>> m_llegadas;
    QStringList m_propias;
    std::optional<QUrl> m_elegida;
    bool m_aMano = false;
    bool m_buscando = true;
    bool m_cerrada = false;
    bool m_fija = false;
    PreferenciaDireccion m_preferencia = PreferenciaDireccion::automatica;
};
