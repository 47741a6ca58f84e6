#pragma once

#include "docs_api_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// Strict readers of JSON values shared by the records of the documents service: a value of
// the wrong JSON type throws ErrorDeForma; a missing (or null, where noted) value gives the fallback.
namespace lectura {

DOCS_API_EXPORT QString texto(const QJsonObject &objeto, QLatin1StringView clave);
DOCS_API_EXPORT QString textoO(const QJsonObject &objeto, QLatin1StringView clave, const QString &siFalta);
DOCS_API_EXPORT bool booleanoO(const QJsonObject &objeto, QLatin1StringView clave, bool siFalta);
DOCS_API_EXPORT std::optional<qint64> enteroOpcional(const QJsonObject &objeto, QLatin1StringView clave);
DOCS_API_EXPORT qint64 entero(const QJsonValue &valor, QLatin1StringView clave);
DOCS_API_EXPORT QJsonArray listaO(const QJsonObject &objeto, QLatin1StringView clave);
DOCS_API_EXPORT QJsonObject objeto(const QJsonValue &valor, QLatin1StringView que);

} // namespace lectura
