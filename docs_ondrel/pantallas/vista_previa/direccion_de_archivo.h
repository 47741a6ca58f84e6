#pragma once

#include "docs_vista_previa_export.h"

#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqml.h>

// The address of a file (or, with `lado`, of its rendering of that size) with the session's
// token, asked for once when it is made. While it is pending, or when it could not be had,
// `direccion` is empty.
class DOCS_VISTA_PREVIA_EXPORT DireccionDeArchivo : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(AlcanceDocs *alcance MEMBER m_alcance)
    Q_PROPERTY(QString ruta MEMBER m_ruta)
    Q_PROPERTY(int lado MEMBER m_lado)
    Q_PROPERTY(QUrl direccion READ direccion NOTIFY direccionChanged)

public:
    using QObject::QObject;

    QUrl direccion() const { return m_direccion; }

    void classBegin() override {}
    void componentComplete() override;
    // Asks for it now (what QML does when the object is complete).
    void pedir();

Q_SIGNALS:
    void direccionChanged();

private:
    QCoro::Task<void> pedirAhora();

    QPointer<AlcanceDocs> m_alcance;
    QString m_ruta;
    int m_lado = 0;
    QUrl m_direccion;
};
