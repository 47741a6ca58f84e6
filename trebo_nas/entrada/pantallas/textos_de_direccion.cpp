/*
 * Turns addresses and connection states into short labels. The route reported by the server comes
 * first, and the kind of address serves when there is none. The found-NAS row joins that label, or
 * the lack of an answer, to a fixed beginning.
 */
#include "entrada/pantallas/textos_de_direccion.h"

#include "entrada/direcciones_de_entrada.h"

#include <QQmlEngine>

TextosDeDireccion *TextosDeDireccion::create(QQmlEngine *, QJSEngine *)
{
    static TextosDeDireccion unico;
    QQmlEngine::setObjectOwnership(&unico, QQmlEngine::CppOwnership);
    return &unico;
}

QString TextosDeDireccion::nombreDeDireccion(const QUrl &direccion)
{
    switch (modoDeConexion(direccion)) {
    case ModoConexion::casa:
        return tr("Home network");
    case ModoConexion::internet:
        return tr("Internet");
    case ModoConexion::privada:
        break;
    }
    // Private addresses are told apart here by scheme: https gets the plain name, anything else
    // the one without padlock.
    return direccion.scheme() == QLatin1String("https") ? tr("Tailscale") : tr("Tailscale, without padlock");
}

QString TextosDeDireccion::lugarDelNas(const QUrl &direccion, const std::optional<Llegada> &llegada)
{
    if (!llegada)
        return nombreDeDireccion(direccion);
    switch (*llegada) {
    case Llegada::casa:
        return tr("At home");
    case Llegada::tailscale:
        return tr("Through Tailscale");
    case Llegada::afuera:
        break;
    }
    return tr("Over the internet");
}

QString TextosDeDireccion::lugarDelNasPara(const QUrl &direccion, int llegada)
{
    // Any negative number means no report; the others are cast as they come, so they must be
    // ordinals of Llegada.
    return lugarDelNas(direccion, llegada < 0 ? std::nullopt : std::optional<Llegada>(Llegada(llegada)));
}

QString TextosDeDireccion::textoDeFila(const DireccionesDeEntrada &direcciones)
{
    const std::optional<QUrl> &elegida = direcciones.elegida();
    if (!elegida)
        return buscando();
    // Not answering hides the route, even when one is known.
    return fila(direcciones.estadoDe(*elegida) == Contesta::no
                    ? noResponde()
                    : lugarDelNas(*elegida, direcciones.llegadaDe(*elegida)));
}

QString TextosDeDireccion::fila(const QString &como)
{
    return tr("Home NAS") + tr(" · ") + como;
}

QString TextosDeDireccion::buscando()
{
    return tr("Looking for the NAS…");
}

QString TextosDeDireccion::sinEsquema(const QUrl &direccion)
{
    const QString texto = textoDeDireccion(direccion);
    const qsizetype fin = texto.indexOf(QLatin1String("://"));
    return fin < 0 ? texto : texto.mid(fin + 3);
}

QString TextosDeDireccion::responde()
{
    return tr("Responding");
}

QString TextosDeDireccion::noResponde()
{
    return tr("Not responding");
}
