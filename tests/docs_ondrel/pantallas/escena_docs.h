#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// Looking for what a window shows, as a person would: items that are really visible (their own
// and every parent's visibility, none transparent), found by objectName or by their text; and
// clicking them.
namespace escena {

inline bool visibleDeVerdad(const QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    return true;
}

template<typename Prueba>
QQuickItem *buscarSi(QQuickItem *item, const Prueba &prueba)
{
    if (prueba(item) && visibleDeVerdad(item))
        return item;
    const auto hijos = item->childItems();
    for (QQuickItem *hijo : hijos)
        if (QQuickItem *hallado = buscarSi(hijo, prueba))
            return hallado;
    return nullptr;
}

inline QQuickItem *porNombre(QQuickWindow &ventana, const QString &nombre)
{
    return buscarSi(ventana.contentItem(), [&](QQuickItem *item) { return item->objectName() == nombre; });
}

inline QQuickItem *porTexto(QQuickWindow &ventana, const QString &texto)
{
    return buscarSi(ventana.contentItem(), [&](QQuickItem *item) {
        return item->property("text").toString() == texto || item->property("texto").toString() == texto;
    });
}

// A section by its name: an icon of the narrow layout's dock (which carries its section's label in
// `modelData.etiqueta`), else the side bar's row.
inline QQuickItem *seccion(QQuickWindow &ventana, const QString &etiqueta)
{
    if (QQuickItem *enElDock = buscarSi(ventana.contentItem(), [&](QQuickItem *item) {
            return item->property("modelData").toMap().value(QStringLiteral("etiqueta")).toString() == etiqueta;
        }))
        return enElDock;
    return porTexto(ventana, etiqueta);
}

inline bool muestra(QQuickWindow &ventana, const QString &texto)
{
    return porTexto(ventana, texto) != nullptr;
}

inline void tocar(QQuickWindow &ventana, QQuickItem *item)
{
    QVERIFY(item);
    const QPoint centro = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(&ventana, Qt::LeftButton, {}, centro);
    QTest::mouseRelease(&ventana, Qt::LeftButton, {}, centro, 80);
}

} // namespace escena
