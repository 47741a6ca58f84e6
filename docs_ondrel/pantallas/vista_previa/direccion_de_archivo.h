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
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE setAlcance)
    Q_PROPERTY(QString ruta READ ruta WRITE setRuta)
    Q_PROPERTY(int lado MEMBER m_lado)
    Q_PROPERTY(QUrl direccion READ direccion NOTIFY direccionChanged)

public:
    using QObject::QObject;

    QUrl direccion() const { return m_direccion; }
    AlcanceDocs *alcance() const { return m_alcance; }
    void setAlcance(AlcanceDocs *alcance);
    QString ruta() const { return m_ruta; }
    void setRuta(const QString &ruta);

    void classBegin() override {}
    void componentComplete() override;
    // Asks for it now (what QML does when the object is complete, or when the scope or the path
    // arrive later); once per path.
    void pedir();

Q_SIGNALS:
    void direccionChanged();

private:
    QCoro::Task<void> pedirAhora();

    QPointer<AlcanceDocs> m_alcance;
    QString m_ruta;
    int m_lado = 0;
    QUrl m_direccion;
    bool m_completo = false;
    QString m_pedida;
};
