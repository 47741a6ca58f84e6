#pragma once

#include "trebo_red_export.h"

#include <QDateTime>
#include <QString>

// The session tokens of one account: the access token, the renewal token and when the access
// token expires (local time). Never logged: there is deliberately no debug stream operator.
struct TREBO_RED_EXPORT Fichas
{
    QString acceso;
    QString renovacion;
    QDateTime vence;

    // Tokens restored from a stored renewal token: no access token and an expiry in the past
    // (1 January 2000, 00:00 local time), so the first asegurarAcceso renews at once.
    static Fichas guardada(const QString &renovacion);
};
