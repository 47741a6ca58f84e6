/*
 * Builds the token set that a stored renewal token alone allows.
 */
#include "red/fichas.h"

Fichas Fichas::guardada(const QString &renovacion)
{
    return {QString(), renovacion, QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime)};
}
