#pragma once

#include "docs_api_export.h"

#include <QObject>
#include <QString>

// The kind of a file, which picks its icon, its colour and how it is previewed.
struct DOCS_API_EXPORT Clase
{
    Q_GADGET

public:
    enum Valor {
        carpeta,
        imagen,
        video,
        audio,
        pdf,
        documento,
        planilla,
        presentacion,
        comprimido,
        texto,
        otro,
        // QML reads enumeration values only by capitalised names.
        Otro = otro,
    };
    Q_ENUM(Valor)

    // The kind of a file from its MIME type and its name (never `carpeta`).
    static Valor de(const QString &tipo, const QString &nombre);
};
