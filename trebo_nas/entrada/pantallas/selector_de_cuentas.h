#pragma once

#include "trebo_entrada_qml_export.h"
#include "entrada/cuenta_nas.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;
class SesionNas;

Q_MOC_INCLUDE("entrada/sesion_nas.h")

// The account switcher's words and its one operation: how an account is named, its initial, the
// switch itself with its failure turned into one message, and the line of the switching overlay.
class TREBO_ENTRADA_QML_EXPORT SelectorDeCuentas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SelectorDeCuentas *create(QQmlEngine *, QJSEngine *);

    // The person's name, or the user when the name is empty.
    static QString nombreDe(const CuentaNas &cuenta);
    // The first grapheme, upper-cased, of the name, else the user, else the NAS name.
    static QString inicialDe(const CuentaNas &cuenta);
    Q_INVOKABLE static QString textoEntrarDeNuevo();

    // Switches through the session. Gives none when the switch ended (also when the session
    // opened "Sign In Again"), else the message to show.
    static QCoro::Task<std::optional<QString>> cambiarDeCuenta(SesionNas *sesion, CuentaNas cuenta);

    // "Switching to {NAS}…" for the account being switched to; empty when there is none.
    Q_INVOKABLE static QString textoCambiando(const QVariant &cambiandoA);
    Q_INVOKABLE static QString textoCambiandoA(const QString &nas);

private:
    SelectorDeCuentas() = default;
};
