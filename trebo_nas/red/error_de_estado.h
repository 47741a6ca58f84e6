#pragma once

#include "trebo_red_export.h"

#include <QNetworkReply>

// The error Qt 6.4's HTTP backend reports for an answer with a status of 400 or more. It is not a
// status table: 400 and 418 share one code, 407 comes as a proxy error. Replies made outside Qt's
// backend report the same, so that an answer reads alike whichever road it came by.
TREBO_RED_EXPORT QNetworkReply::NetworkError errorDeEstadoHttp(int estado);
