/*
 * Finds a letter size by trial: it measures the text at falling pixel sizes, each turned into
 * points by the screen's density, and stops at the first that fits.
 */
#include "entrada/pantallas/ajuste_de_letra.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>

namespace {

constexpr qreal piso = 0.78;
constexpr qreal paso = 0.5;

qreal anchoCon(const QString &texto, QFont fuente, qreal pixeles)
{
    fuente.setPointSizeF(AjusteDeLetra::enPuntos(pixeles));
    return QFontMetricsF(fuente).horizontalAdvance(texto);
}

} // namespace

AjusteDeLetra *AjusteDeLetra::create(QQmlEngine *, QJSEngine *)
{
    static AjusteDeLetra unico;
    QQmlEngine::setObjectOwnership(&unico, QQmlEngine::CppOwnership);
    return &unico;
}

qreal AjusteDeLetra::tamanoPara(const QString &texto, const QFont &fuente, qreal tamano, qreal ancho)
{
    // With no text or no positive width there is nothing to fit, so the size stays as given.
    if (texto.isEmpty() || ancho <= 0)
        return tamano;
    for (qreal probado = tamano; probado > piso * tamano; probado -= paso) {
        if (anchoCon(texto, fuente, probado) <= ancho)
            return probado;
    }
    // From 16 px the floor is 12.48: the loop tries 16, 15.5 and so on to 12.5, then this is
    // returned unmeasured.
    return piso * tamano;
}

qreal AjusteDeLetra::enPuntos(qreal pixeles)
{
    const QScreen *pantalla = QGuiApplication::primaryScreen();
    const qreal puntosPorPulgada = pantalla ? pantalla->logicalDotsPerInchY() : 96.0;
    // At 96 dots per inch, 16 px give 12 points.
    return pixeles * 72.0 / puntosPorPulgada;
}
