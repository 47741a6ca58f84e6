#pragma once

#include "capturas_escenas_export.h"
#include "miniaturas_de_muestra.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Made-up data for the screenshot scenes: a folder's entries, thumbnails, and the texts of the
// screens that lend the pieces their words (the app's cover, a sign-in form), in the installed
// language.
class CAPTURAS_ESCENAS_EXPORT Muestras : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList entradas READ entradas CONSTANT)
    Q_PROPERTY(QVariantList fotos READ fotos CONSTANT)
    Q_PROPERTY(FuenteDeMiniaturas *miniaturas READ miniaturas CONSTANT)

public:
    static Muestras *create(QQmlEngine *, QJSEngine *);

    QVariantList entradas() const;
    // A household's photo folder: pictures of every shape, and one damaged.
    QVariantList fotos() const;
    FuenteDeMiniaturas *miniaturas() { return &m_miniaturas; }

    // A text of the made-up screens, in the installed language.
    Q_INVOKABLE QString texto(const QString &clave) const;

private:
    Muestras();

    MiniaturasDeMuestra m_miniaturas;
};
