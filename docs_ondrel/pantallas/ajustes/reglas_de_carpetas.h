#pragma once

#include "docs_ajustes_export.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// What the household folder screens say about a folder: who sees it, and, in the NAS folder
// chooser, why a folder can't be added, whether it can be added and whether it can be entered.
class DOCS_AJUSTES_EXPORT ReglasDeCarpetas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ReglasDeCarpetas *create(QQmlEngine *, QJSEngine *);

    // `personas` is how many people it is given to.
    Q_INVOKABLE static QString resumen(bool esta, bool paraTodos, int personas);
    Q_INVOKABLE static QString faltaEnElNas();

    // The first reason that holds, in the order the chooser tests them; empty when it can be added.
    Q_INVOKABLE static QString porQueNo(const QString &estado, const QString &motivo);
    Q_INVOKABLE static bool sePuedeAgregar(const QString &estado, const QString &motivo);
    // A personal folder is never opened, whatever it holds.
    Q_INVOKABLE static bool sePuedeEntrar(bool hijas, const QString &motivo);

private:
    ReglasDeCarpetas() = default;
};
