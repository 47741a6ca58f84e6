#pragma once

#include "docs_vista_previa_export.h"

#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqml.h>

// The address of a file (or, with `lado`, of its rendering of that size) with the session's
// token, asked for once when it is made. While it is pending, or when it could not be had,
// `direccion` is empty; `fallida` says it could not be had (a failure, or no answer within the
// time a documents request is given) until `reintentar` asks again.
class DOCS_VISTA_PREVIA_EXPORT DireccionDeArchivo : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE setAlcance)
    Q_PROPERTY(QString ruta READ ruta WRITE setRuta)
    Q_PROPERTY(int lado MEMBER m_lado)
    Q_PROPERTY(QUrl direccion READ direccion NOTIFY direccionChanged)
    Q_PROPERTY(bool fallida READ fallida NOTIFY direccionChanged)

public:
    explicit DireccionDeArchivo(QObject *parent = nullptr);

    QUrl direccion() const { return m_direccion; }
    bool fallida() const { return m_fallida; }
    AlcanceDocs *alcance() const { return m_alcance; }
    void setAlcance(AlcanceDocs *alcance);
    QString ruta() const { return m_ruta; }
    void setRuta(const QString &ruta);

    void classBegin() override {}
    void componentComplete() override;
    // Asks for it now (what QML does when the object is complete, or when the scope or the path
    // arrive later); once per path.
    void pedir();
    // Asks again ("Try Again").
    Q_INVOKABLE void reintentar();

Q_SIGNALS:
    void direccionChanged();

private:
    void empezar();
    void fallar();
    QCoro::Task<void> pedirAhora(int vuelta);

    QPointer<AlcanceDocs> m_alcance;
    QString m_ruta;
    int m_lado = 0;
    QUrl m_direccion;
    bool m_fallida = false;
    QTimer m_plazo;
    // Which request is the current one: an answer to an earlier one is dropped.
    int m_vuelta = 0;
    bool m_completo = false;
    QString m_pedida;
};
