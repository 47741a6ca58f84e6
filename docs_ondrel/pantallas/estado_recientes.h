#pragma once

#include "docs_pantallas_export.h"

#include "docs_ondrel/piezas/alcance_docs.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The Recents screen's list: the account's recent files, newest first, each as `entrada` with
// `donde`, the name of its parent folder. Follows the preferences.
class DOCS_PANTALLAS_EXPORT EstadoRecientes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE setAlcance NOTIFY cambio)
    Q_PROPERTY(QVariantList filas READ filas NOTIFY cambio)

public:
    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void setAlcance(AlcanceDocs *alcance);
    QVariantList filas() const;

    // The parent folder's name: the second-last piece of the path split at "/"; none when the
    // path has no "/".
    static std::optional<QString> carpetaMadre(const QString &ruta);

    // Opens the file at `fila`: see apertura::abrirArchivo.
    Q_INVOKABLE QVariantMap abrir(int fila);

Q_SIGNALS:
    void cambio();

private:
    QList<Entrada> entradas() const;

    QPointer<AlcanceDocs> m_alcance;
    QMetaObject::Connection m_preferencias;
};
