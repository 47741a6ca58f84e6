#pragma once

#include "docs_formato_export.h"
#include "docs_ondrel/api/entrada.h"

#include <QDateTime>
#include <QObject>
#include <QString>

// Readable dates and sizes of entries in the language of the texts: a change today shows its time,
// one this year its month and day, an older one the year too; sizes in decimal units. QML reads them
// as the singleton Formato of DocsOndrel.Piezas.
class DOCS_FORMATO_EXPORT Formato : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // `idioma` is "en", "es" or "pt"; `ahora` is the present, in local time.
    static QString fechaLegible(const QDateTime &fecha, const QString &idioma, const QDateTime &ahora);
    static QString tamanoLegible(qint64 bytes, const QString &idioma);
    // The date (when known) and, for a file, the size, joined with " · ".
    static QString detalleDe(const Entrada &entrada, const QString &idioma, const QDateTime &ahora);
    // The parts that are not empty, joined with " · ".
    static QString unir(const QStringList &partes);

    // The same in the installed language, now.
    Q_INVOKABLE QString fecha(const QDateTime &fecha) const;
    Q_INVOKABLE QString tamano(qint64 bytes) const;
    Q_INVOKABLE QString detalle(const Entrada &entrada) const;
    // The detail line of a list row: where the entry is (when given), then its detail.
    Q_INVOKABLE QString detalleConLugar(const QString &donde, const Entrada &entrada) const;
};
