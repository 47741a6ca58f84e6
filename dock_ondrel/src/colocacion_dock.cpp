/*
 * Keeps the bottom inset and derives the dock's position from it on each read, so one signal
 * serves all three properties.
 */
#include "colocacion_dock.h"

#include <algorithm>

ColocacionDock::ColocacionDock(QObject *padre)
    : QObject(padre)
{
}

void ColocacionDock::setInsetInferior(qreal inset)
{
    if (inset == m_inset)
        return;
    m_inset = inset;
    Q_EMIT cambio();
}

qreal ColocacionDock::abajoCon(qreal inset)
{
    if (inset <= 0)
        return 8;
    // An inset of 34 gives 21; one of 10 gives 0, not -3.
    return std::max<qreal>(0, inset - 13);
}
