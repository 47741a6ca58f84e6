#pragma once

#include "docs_api_export.h"
#include "docs_ondrel/api/clase.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QSharedData>
#include <QString>
#include <optional>

// One file or folder as the documents service lists it, identified everywhere by its `ruta`.
class DOCS_API_EXPORT Entrada
{
    Q_GADGET
    Q_PROPERTY(QString nombre READ nombre CONSTANT)
    Q_PROPERTY(QString ruta READ ruta CONSTANT)
    Q_PROPERTY(bool carpeta READ carpeta CONSTANT)
    Q_PROPERTY(qint64 tamano READ tamano CONSTANT)
    Q_PROPERTY(QDateTime modificado READ modificado CONSTANT)
    Q_PROPERTY(QString tipo READ tipo CONSTANT)
    Q_PROPERTY(QString extension READ extension CONSTANT)
    Q_PROPERTY(QString nombreSinExtension READ nombreSinExtension CONSTANT)
    Q_PROPERTY(Clase::Valor clase READ clase CONSTANT)

public:
    Entrada();
    // `modificado` invalid means the server gave no date.
    Entrada(QString nombre, QString ruta, bool carpeta, qint64 tamano = 0, const QDateTime &modificado = {},
            QString tipo = {});
    // The same with the date as milliseconds since the epoch (UTC), as the readers have it.
    Entrada(QString nombre, QString ruta, bool carpeta, qint64 tamano, std::optional<qint64> modificadoMs,
            QString tipo);

    // Reads the server's JSON object; a value of the wrong JSON type throws ErrorDeForma.
    static Entrada desde(const QJsonObject &json);
    // An ISO 8601 date-time as milliseconds since the epoch; nothing when it is not one.
    static std::optional<qint64> leerFecha(QStringView texto);
    // Writes "nombre", "ruta", "carpeta", "tamano", "modificado" (UTC ISO 8601 or null), "tipo".
    QJsonObject aJson() const;

    const QString &nombre() const { return d->nombre; }
    const QString &ruta() const { return d->ruta; }
    bool carpeta() const { return d->carpeta; }
    qint64 tamano() const { return d->tamano; }
    // In local time; invalid when the server gave none.
    QDateTime modificado() const;
    // The same instant as milliseconds since the epoch, cheap to compare.
    const std::optional<qint64> &modificadoMs() const { return d->modificadoMs; }
    const QString &tipo() const { return d->tipo; }

    // "" for folders and for names without a dot or whose only dot comes first (".profile").
    QString extension() const;
    QString nombreSinExtension() const;
    Clase::Valor clase() const;

    friend DOCS_API_EXPORT bool operator==(const Entrada &a, const Entrada &b);

private:
    // Shared by every copy, so that copying an entry (sorting a large folder) costs one count.
    struct DOCS_API_EXPORT Datos : QSharedData
    {
        QString nombre;
        QString ruta;
        bool carpeta = false;
        qint64 tamano = 0;
        std::optional<qint64> modificadoMs;
        QString tipo;
    };

    qsizetype puntoDeExtension() const;

    QExplicitlySharedDataPointer<const Datos> d;
};

Q_DECLARE_METATYPE(Entrada)
