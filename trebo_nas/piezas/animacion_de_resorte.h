#pragma once

#include "trebo_piezas_export.h"
#include "piezas/resorte_amortiguado.h"

#include <QAbstractAnimation>

#include <optional>

// Runs a spring on the animation clock (the same that drives Qt Quick's animations): reports the
// value on every frame and stops once the spring is at rest, ending exactly on its rest value.
class TREBO_PIEZAS_EXPORT AnimacionDeResorte : public QAbstractAnimation
{
    Q_OBJECT

public:
    explicit AnimacionDeResorte(QObject *padre = nullptr);

    // Starts the spring again from `inicio` towards `fin`, with no initial speed.
    void lanzar(double masa, double rigidez, double amortiguacion, double inicio, double fin);

    int duration() const override { return -1; }

Q_SIGNALS:
    void valor(double posicion);

protected:
    void updateCurrentTime(int ms) override;

private:
    std::optional<ResorteAmortiguado> m_resorte;
    double m_fin = 0;
};
