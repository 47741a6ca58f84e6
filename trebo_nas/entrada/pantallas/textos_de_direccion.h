#pragma once

#include "trebo_entrada_qml_export.h"
#include "red/direcciones.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class DireccionesDeEntrada;
class QJSEngine;
class QQmlEngine;

// How the sign-in screens name an address and the way the NAS is reached. QML reads them too
// (screenshots of each situation).
class TREBO_ENTRADA_QML_EXPORT TextosDeDireccion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TextosDeDireccion *create(QQmlEngine *, QJSEngine *);

    // The kind of network: "Home network", "Internet", "Tailscale" or "Tailscale, without padlock".
    Q_INVOKABLE static QString nombreDeDireccion(const QUrl &direccion);
    // How the NAS is reached, as the server saw it; the kind of the address when it did not say.
    static QString lugarDelNas(const QUrl &direccion, const std::optional<Llegada> &llegada);
    // The same with a Llegada ordinal, -1 for none.
    Q_INVOKABLE static QString lugarDelNasPara(const QUrl &direccion, int llegada);
    // The found-NAS row: searching, not responding, or how it is reached.
    static QString textoDeFila(const DireccionesDeEntrada &direcciones);
    // "Home NAS · {como}", or "Looking for the NAS…" while there is no address.
    Q_INVOKABLE static QString fila(const QString &como);
    Q_INVOKABLE static QString buscando();
    // The address text without its scheme.
    Q_INVOKABLE static QString sinEsquema(const QUrl &direccion);
    Q_INVOKABLE static QString responde();
    Q_INVOKABLE static QString noResponde();

private:
    TextosDeDireccion() = default;
};
