#pragma once

#include "docs_piezas_export.h"
#include "docs_ondrel/api/entrada.h"
#include "docs_ondrel/piezas/fuente_de_miniaturas.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The thumbnail of one entry's icon, at the side that suits the icon's size on this screen: taken
// from disk as soon as the entry, the side and the screen's pixel ratio are all known (whatever
// order they arrive in), else asked of the NAS while `pedir` holds. When `pedir` ends before the
// picture arrived (the icon scrolled away) the request is withdrawn, and so it is when the icon
// goes or shows another entry. `direccion` is the picture's file; empty until it is there, and
// when the picture was refused.
class DOCS_PIEZAS_EXPORT EstadoDeMiniatura : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FuenteDeMiniaturas *fuente READ fuente WRITE setFuente NOTIFY fuenteChanged)
    Q_PROPERTY(Entrada entrada READ entrada WRITE setEntrada NOTIFY entradaChanged)
    Q_PROPERTY(qreal lado READ lado WRITE setLado NOTIFY ladoChanged)
    Q_PROPERTY(qreal proporcion READ proporcion WRITE setProporcion NOTIFY proporcionChanged)
    Q_PROPERTY(bool pedir READ pedir WRITE setPedir NOTIFY pedirChanged)
    Q_PROPERTY(QUrl direccion READ direccion NOTIFY direccionChanged)

public:
    explicit EstadoDeMiniatura(QObject *padre = nullptr);
    ~EstadoDeMiniatura() override;

    // The thumbnail side to ask for an icon `lado` logical pixels wide on a screen with that
    // device-pixel ratio: 128, 256 or 512.
    static int ladoPedido(qreal lado, qreal proporcion);

    FuenteDeMiniaturas *fuente() const { return m_fuente; }
    void setFuente(FuenteDeMiniaturas *fuente);
    Entrada entrada() const { return m_entrada; }
    void setEntrada(const Entrada &entrada);
    qreal lado() const { return m_lado; }
    void setLado(qreal lado);
    qreal proporcion() const { return m_proporcion; }
    void setProporcion(qreal proporcion);
    bool pedir() const { return m_pedir; }
    void setPedir(bool pedir);
    QUrl direccion() const { return m_direccion; }

    // The image view could not decode the picture.
    Q_INVOKABLE void noSeLeyo();

Q_SIGNALS:
    void fuenteChanged();
    void entradaChanged();
    void ladoChanged();
    void proporcionChanged();
    void pedirChanged();
    void direccionChanged();

private:
    void actualizar();
    void retirar();
    void ponerDireccion(const QUrl &direccion);

    QPointer<FuenteDeMiniaturas> m_fuente;
    Entrada m_entrada;
    qreal m_lado = 0;
    qreal m_proporcion = 0; // not known yet
    bool m_pedir = true;
    QUrl m_direccion;
    // The picture wanted now, whether `direccion` shows it, and its request to the NAS, if any.
    std::optional<FuenteDeMiniaturas::Clave> m_clave;
    bool m_tiene = false;
    quint64 m_pedido = 0;
};
