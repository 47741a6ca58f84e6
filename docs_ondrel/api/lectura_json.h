#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// Strict readers of JSON values shared by the records of the documents service: a value of
// the wrong JSON type throws ErrorDeForma; a missing (or null, where noted) value gives the fallback.
namespace lectura {

QString texto(const QJsonObject &objeto, QLatin1StringView clave);
QString textoO(const QJsonObject &objeto, QLatin1StringView clave, const QString &siFalta);
bool booleanoO(const QJsonObject &objeto, QLatin1StringView clave, bool siFalta);
std::optional<qint64> enteroOpcional(const QJsonObject &objeto, QLatin1StringView clave);
qint64 entero(const QJsonValue &valor, QLatin1StringView clave);
QJsonArray listaO(const QJsonObject &objeto, QLatin1StringView clave);
QJsonObject objeto(const QJsonValue &valor, QLatin1StringView que);

} // namespace lectura
