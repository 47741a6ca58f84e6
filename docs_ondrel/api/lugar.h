#pragma once

#include "docs_api_export.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// The kind of a top-level place.
struct DOCS_API_EXPORT TipoDeLugar
{
    Q_GADGET

public:
    enum Valor {
        espacio, // a person's NAS space
        casa,    // a household folder
    };
    Q_ENUM(Valor)

    // "espacio" and "propia" give `espacio`; anything else, a missing value included, `casa`.
    static Valor desde(const QString &texto);
};

// A top-level place the person may browse: a NAS space or a household folder.
class DOCS_API_EXPORT Lugar
{
    Q_GADGET
    Q_PROPERTY(QString ruta READ ruta CONSTANT)
    Q_PROPERTY(QString nombre READ nombre CONSTANT)
    Q_PROPERTY(TipoDeLugar::Valor tipo READ tipo CONSTANT)
    Q_PROPERTY(QString de READ de CONSTANT)

public:
    Lugar() = default;
    Lugar(QString ruta, QString nombre, TipoDeLugar::Valor tipo, QString de = {});

    static Lugar desde(const QJsonObject &json);

    const QString &ruta() const { return m_ruta; }
    const QString &nombre() const { return m_nombre; }
    TipoDeLugar::Valor tipo() const { return m_tipo; }
    // Whose space it is when it belongs to someone else; "" otherwise.
    const QString &de() const { return m_de; }

    friend bool operator==(const Lugar &, const Lugar &) = default;

private:
    QString m_ruta;
    QString m_nombre;
    TipoDeLugar::Valor m_tipo = TipoDeLugar::casa;
    QString m_de;
};

Q_DECLARE_METATYPE(Lugar)
