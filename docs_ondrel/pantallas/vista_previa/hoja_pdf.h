#pragma once

#include "docs_vista_previa_export.h"

#include "docs_ondrel/api/entrada.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QImage>
#include <QPdfDocument>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

// The first page of a PDF, drawn by Qt Pdf from a copy of the file in the temporary folder. It
// renders the page again at each size it is given, so a zoomed page stays sharp.
class DOCS_VISTA_PREVIA_EXPORT HojaPdf : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE setAlcance)
    Q_PROPERTY(Entrada entrada READ entrada WRITE setEntrada)
    Q_PROPERTY(Estado estado READ estado NOTIFY estadoChanged)
    // Width over height of the page; 1 until it is known.
    Q_PROPERTY(qreal proporcion READ proporcion NOTIFY estadoChanged)

public:
    enum Estado { Cargando, Listo, Fallo };
    Q_ENUM(Estado)

    explicit HojaPdf(QQuickItem *parent = nullptr);

    AlcanceDocs *alcance() const { return m_alcance; }
    void setAlcance(AlcanceDocs *alcance);
    Entrada entrada() const { return m_entrada; }
    void setEntrada(const Entrada &entrada);
    Estado estado() const { return m_estado; }
    qreal proporcion() const;

    void paint(QPainter *pintor) override;
    // Opens a local PDF (what the download ends with).
    void abrir(const QString &archivo);

Q_SIGNALS:
    void estadoChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &nueva, const QRectF &vieja) override;

private:
    // Fetches the file once, as soon as the item is complete and the scope and entry are there.
    void intentar();
    QCoro::Task<void> traer();
    void renderizar();

    QPointer<AlcanceDocs> m_alcance;
    Entrada m_entrada;
    QPdfDocument m_documento;
    QImage m_imagen;
    Estado m_estado = Cargando;
    bool m_pedido = false;
};
