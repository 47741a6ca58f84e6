#pragma once

#include "dock_ondrel_export.h"
#include "reloj_de_fotogramas.h"
#include "resorte.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "achique_dock.h"

// The dock's shrink as it is drawn: `valor` goes on a spring from 0 (expanded) to 1 (shrunk)
// whenever the controller changes its mind, at once under reduced motion.
class DOCK_ONDREL_EXPORT AchicadoAnimado : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AchiqueDock *achique READ achique WRITE setAchique NOTIFY achiqueChanged)
    Q_PROPERTY(qreal valor READ valor NOTIFY valorChanged)

public:
    explicit AchicadoAnimado(QObject *padre = nullptr);

    AchiqueDock *achique() const { return m_achique; }
    void setAchique(AchiqueDock *achique);
    qreal valor() const { return m_resorte.valor(); }
    bool moviendose() const { return m_reloj.encendido(); }

    // One frame of `segundos` (tests step it by hand).
    void fotograma(double segundos);

Q_SIGNALS:
    void achiqueChanged();
    void valorChanged();

private:
    void seguir();
    double objetivo() const;

    QPointer<AchiqueDock> m_achique;
    Resorte m_resorte{0, 0.001};
    RelojDeFotogramas m_reloj;
};
