#pragma once

#include "docs_api_export.h"

#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QString>

// One folder of the NAS browser, and why it cannot become a household folder.
class DOCS_API_EXPORT CarpetaDelNas
{
    Q_GADGET
    Q_PROPERTY(QString nombre READ nombre CONSTANT)
    Q_PROPERTY(QString ruta READ ruta CONSTANT)
    Q_PROPERTY(bool hijas READ hijas CONSTANT)
    Q_PROPERTY(QString estado READ estado CONSTANT)
    Q_PROPERTY(QString motivo READ motivo CONSTANT)
    Q_PROPERTY(bool sePuedeAgregar READ sePuedeAgregar CONSTANT)

public:
    CarpetaDelNas() = default;
    CarpetaDelNas(QString nombre, QString ruta, bool hijas, QString estado, QString motivo);

    // "nombre" and "ruta" are required.
    static CarpetaDelNas desde(const QJsonObject &json);

    const QString &nombre() const { return m_nombre; }
    const QString &ruta() const { return m_ruta; }
    // Whether it has subfolders.
    bool hijas() const { return m_hijas; }
    // "mirada" (already a household folder), "adentro" (inside one), "contiene" (holds one) or "".
    const QString &estado() const { return m_estado; }
    // "personal", "cuentas", "encimada", "reservada", "disco" or "".
    const QString &motivo() const { return m_motivo; }
    bool sePuedeAgregar() const { return m_estado.isEmpty() && m_motivo.isEmpty(); }

    friend bool operator==(const CarpetaDelNas &, const CarpetaDelNas &) = default;

private:
    QString m_nombre;
    QString m_ruta;
    bool m_hijas = false;
    QString m_estado;
    QString m_motivo;
};

Q_DECLARE_METATYPE(CarpetaDelNas)
