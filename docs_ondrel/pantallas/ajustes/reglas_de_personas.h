#pragma once

#include "docs_ajustes_export.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// How the settings screens name people and decide what a person sees: the roles in the order
// they are offered, with their labels and descriptions; the name shown, " (you)", the avatar's
// initial; the NAS space row; which settings groups the signed-in person gets.
class DOCS_AJUSTES_EXPORT ReglasDePersonas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ReglasDePersonas *create(QQmlEngine *, QJSEngine *);

    // "administrador", "usuario", "invitado".
    Q_INVOKABLE static QStringList roles();
    // Any value other than "administrador" and "invitado" reads as "usuario".
    Q_INVOKABLE static QString rolNormal(const QString &rol);
    Q_INVOKABLE static QString etiquetaDeRol(const QString &rol);
    Q_INVOKABLE static QString descripcionDeRol(const QString &rol);

    // The name, else the user (the email).
    Q_INVOKABLE static QString nombreVisible(const QString &nombre, const QString &usuario);
    // The name shown, with " (you)" for the signed-in person.
    Q_INVOKABLE static QString titulo(const QString &nombre, const QString &usuario, qint64 id, qint64 miId);
    // "{usuario} · {role label}".
    Q_INVOKABLE static QString subtitulo(const QString &usuario, const QString &rol);
    // The first user-perceived character of the trimmed text, upper-cased; "?" for none.
    Q_INVOKABLE static QString inicial(const QString &texto);

    // The last non-empty piece of a NAS path split at each "/".
    Q_INVOKABLE static QString ultimaParte(const QString &ruta);
    // "Connected: {last piece}".
    Q_INVOKABLE static QString conectado(const QString &espacio);

    // The settings screen: the NAS space row is hidden only from a known guest; the
    // administration group shows only for a known administrator. `persona` is empty while the
    // session does not know the person yet.
    Q_INVOKABLE static bool verEspacio(const QVariantMap &persona);
    Q_INVOKABLE static bool verAdministracion(const QVariantMap &persona);

private:
    ReglasDePersonas() = default;
};
