#pragma once

// Shared by the fuzz targets: the input as text or as a JSON object, and a loud stop when a
// property of a reader does not hold (libFuzzer keeps the input that caused it).

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

inline QByteArray bytesDe(const uint8_t *datos, size_t tamano)
{
    return QByteArray(reinterpret_cast<const char *>(datos), qsizetype(tamano));
}

// The input when it is a JSON object, as the readers receive it from the network layer.
inline std::optional<QJsonObject> objetoDe(const uint8_t *datos, size_t tamano)
{
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(bytesDe(datos, tamano), &error);
    if (error.error != QJsonParseError::NoError || !documento.isObject())
        return std::nullopt;
    return documento.object();
}

#define EXIGIR(condicion)                                                                          \
    do {                                                                                           \
        if (!(condicion)) {                                                                        \
            std::fprintf(stderr, "no se cumple: %s (%s:%d)\n", #condicion, __FILE__, __LINE__);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
