#pragma once

#include "capturas_escenas_export.h"

#include "docs_ondrel/piezas/alcance_docs.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// A test server with the demo household on loopback and Ana signed in, for the scenes that show
// what only a server gives: the destination picker's folders and the preview's pages. It starts
// with the first scene that asks, once per process.
class CAPTURAS_ESCENAS_EXPORT ServidorDeMuestra : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AlcanceDocs *alcance READ alcance CONSTANT)

public:
    static ServidorDeMuestra *create(QQmlEngine *, QJSEngine *);
    ~ServidorDeMuestra() override;

    // Null when the server could not start.
    AlcanceDocs *alcance() const;
    // The file of the household's folder with this name.
    Q_INVOKABLE QVariant archivo(const QString &nombre) const;

private:
    ServidorDeMuestra();

    struct Datos;
    std::unique_ptr<Datos> d;
};
