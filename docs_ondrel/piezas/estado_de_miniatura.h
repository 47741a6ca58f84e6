#pragma once

#include "docs_piezas_export.h"
#include "docs_ondrel/piezas/fuente_de_miniaturas.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The thumbnail address of one entry's icon, at the side that suits the icon's size on this
// screen: asked once the path, the side and the screen's pixel ratio are all known, whatever order
// they arrive in, and again only when the path or the side to ask for changes. Empty until known,
// and when asking failed.
class DOCS_PIEZAS_EXPORT EstadoDeMiniatura : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FuenteDeMiniaturas *fuente READ fuente WRITE setFuente NOTIFY fuenteChanged)
    Q_PROPERTY(QString ruta READ ruta WRITE setRuta NOTIFY rutaChanged)
    Q_PROPERTY(qreal lado READ lado WRITE setLado NOTIFY ladoChanged)
    Q_PROPERTY(qreal proporcion READ proporcion WRITE setProporcion NOTIFY proporcionChanged)
    Q_PROPERTY(QUrl direccion READ direccion NOTIFY direccionChanged)

public:
    explicit EstadoDeMiniatura(QObject *padre = nullptr);

    // The thumbnail side to ask for an icon `lado` logical pixels wide on a screen with that
    // device-pixel ratio: 128, 256 or 512.
    static int ladoPedido(qreal lado, qreal proporcion);

    FuenteDeMiniaturas *fuente() const { return m_fuente; }
    void setFuente(FuenteDeMiniaturas *fuente);
    QString ruta() const { return m_ruta; }
    void setRuta(const QString &ruta);
    qreal lado() const { return m_lado; }
    void setLado(qreal lado);
    qreal proporcion() const { return m_proporcion; }
    void setProporcion(qreal proporcion);
    QUrl direccion() const { return m_direccion; }

Q_SIGNALS:
    void fuenteChanged();
    void rutaChanged();
    void ladoChanged();
    void proporcionChanged();
    void direccionChanged();

private:
    void pedirSiFalta();
    QCoro::Task<> pedir(QPointer<FuenteDeMiniaturas> fuente, QString ruta, int lado);
    void ponerDireccion(const QUrl &direccion);

    QPointer<FuenteDeMiniaturas> m_fuente;
    QString m_ruta;
    qreal m_lado = 0;
    qreal m_proporcion = 0; // not known yet
    QUrl m_direccion;
    // The path and side last asked for.
    QString m_pedida;
    int m_ladoPedido = 0;
};
