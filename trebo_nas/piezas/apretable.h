#pragma once

#include "trebo_piezas_export.h"
#include "piezas/animacion_de_resorte.h"
#include "piezas/envoltura.h"

#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// Press feedback around a tappable piece: while a pointer is down on the content it sinks to 95%
// of its size (in 100 ms), and a spring brings it back when the pointer goes up anywhere. The
// content keeps handling its own presses; with reduced motion it never sinks.
class TREBO_PIEZAS_EXPORT Apretable : public Envoltura
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool habilitado READ habilitado WRITE setHabilitado NOTIFY habilitadoChanged)
    Q_PROPERTY(qreal profundidad READ profundidad NOTIFY profundidadChanged)

public:
    explicit Apretable(QQuickItem *padre = nullptr);

    bool habilitado() const { return m_habilitado; }
    void setHabilitado(bool habilitado);
    // 0 at rest, 1 fully pressed.
    qreal profundidad() const { return m_profundidad; }

    // A pointer went down on the content / went up or was cancelled.
    void apretar();
    void soltar();

Q_SIGNALS:
    void habilitadoChanged();
    void profundidadChanged();

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void ponerProfundidad(qreal profundidad);

    bool m_habilitado = true;
    qreal m_profundidad = 0;
    QVariantAnimation m_bajada;
    AnimacionDeResorte m_subida;
    QPointer<QQuickWindow> m_ventanaVigilada;
};
