/*
 * Downloads a PDF to the temporary folder, loads it and paints its first page from an image.
 * Completion and the setters all call intentar, and the last one to arrive starts traer, which
 * hands the file to abrir. From then on renderizar remakes the image when the size changes, while
 * paint only draws the latest one.
 */
#include "docs_ondrel/pantallas/vista_previa/hoja_pdf.h"

#include "docs_ondrel/pantallas/vista_previa/registro_vista_previa.h"
#include "docs_ondrel/servicios/llevar.h"

#include <QPainter>
#include <QQuickWindow>

namespace {

// The largest side a page is rendered at, however far it is zoomed.
constexpr int ladoMaximo = 6000;

} // namespace

HojaPdf::HojaPdf(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void HojaPdf::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    intentar();
}

void HojaPdf::setAlcance(AlcanceDocs *alcance)
{
    m_alcance = alcance;
    intentar();
}

void HojaPdf::setEntrada(const Entrada &entrada)
{
    m_entrada = entrada;
    intentar();
}

void HojaPdf::intentar()
{
    // m_pedido stays set once the fetch begins, so a later entry or scope does not start another.
    if (m_pedido || !isComponentComplete() || !m_alcance || m_entrada.ruta().isEmpty())
        return;
    m_pedido = true;
    traer();
}

QCoro::Task<void> HojaPdf::traer()
{
    // The item can be destroyed during the download; yo is then null and the members are left
    // alone.
    const QPointer<HojaPdf> yo(this);
    const QPointer<ClienteDocs> cliente = m_alcance->cliente();
    const auto temporal = m_alcance->plataforma().temporal;
    const QString ruta = m_entrada.ruta();
    QString archivo;
    try {
        if (!cliente || !temporal)
            throw std::logic_error("sin cliente");
        archivo = temporal->ruta() + u'/' + Llevar::nombreTemporal(m_entrada);
        co_await cliente->bajarA(ruta, archivo);
    } catch (const std::exception &e) {
        qCDebug(registroVistaPrevia) << "sin PDF:" << e.what();
        // An empty name carries the failure past the check of yo, where the state can be set.
        archivo.clear();
    }
    if (!yo)
        co_return;
    if (archivo.isEmpty()) {
        m_estado = Fallo;
        Q_EMIT estadoChanged();
        co_return;
    }
    abrir(archivo);
}

void HojaPdf::abrir(const QString &archivo)
{
    m_documento.load(archivo);
    // The state is set before rendering, since renderizar does nothing unless it is Listo.
    m_estado = m_documento.status() == QPdfDocument::Status::Ready && m_documento.pageCount() > 0 ? Listo : Fallo;
    renderizar();
    Q_EMIT estadoChanged();
}

qreal HojaPdf::proporcion() const
{
    if (m_estado != Listo)
        return 1;
    const QSizeF pagina = m_documento.pagePointSize(0);
    return pagina.height() > 0 ? pagina.width() / pagina.height() : 1;
}

void HojaPdf::geometryChange(const QRectF &nueva, const QRectF &vieja)
{
    QQuickPaintedItem::geometryChange(nueva, vieja);
    if (nueva.size() != vieja.size())
        renderizar();
}

void HojaPdf::renderizar()
{
    if (m_estado != Listo || width() <= 0 || height() <= 0)
        return;
    const qreal densidad = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QSizeF lado = size() * densidad;
    // An item of 4000 by 5000 at density 2 would need 8000 by 10000 pixels; it is rendered at 4800
    // by 6000.
    if (qMax(lado.width(), lado.height()) > ladoMaximo)
        lado.scale(ladoMaximo, ladoMaximo, Qt::KeepAspectRatio);
    // Size changes that round to the same pixels keep the image and save a render.
    if (m_imagen.size() == lado.toSize())
        return;
    m_imagen = m_documento.render(0, lado.toSize());
    update();
}

void HojaPdf::paint(QPainter *pintor)
{
    if (m_imagen.isNull())
        return;
    // A page leaves its paper unpainted: it is white, not the shadow behind it.
    pintor->fillRect(boundingRect(), Qt::white);
    pintor->setRenderHint(QPainter::SmoothPixmapTransform);
    pintor->drawImage(boundingRect(), m_imagen);
}
