#pragma once

#include "docs_api_export.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// A household folder: a NAS folder an administrator shares with the whole household or with
// some of its people.
class DOCS_API_EXPORT CarpetaDeLaCasa
{
    Q_GADGET
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString ruta READ ruta CONSTANT)
    Q_PROPERTY(QString nombre READ nombre CONSTANT)
    Q_PROPERTY(bool paraTodos READ paraTodos CONSTANT)
    Q_PROPERTY(QList<qint64> personas READ personas CONSTANT)
    Q_PROPERTY(bool esta READ esta CONSTANT)

public:
    CarpetaDeLaCasa() = default;
    CarpetaDeLaCasa(qint64 id, QString ruta, QString nombre, bool paraTodos, QList<qint64> personas,
                    bool esta);

    // "id" and "ruta" are required; the rest falls back as documented on each accessor.
    static CarpetaDeLaCasa desde(const QJsonObject &json);

    qint64 id() const { return m_id; }
    // The folder's path on the NAS.
    const QString &ruta() const { return m_ruta; }
    // The name shown; without one, the last piece of the path.
    const QString &nombre() const { return m_nombre; }
    // Seen by the whole household (false when absent).
    bool paraTodos() const { return m_paraTodos; }
    // Who sees it when it is not for everyone (nobody when absent).
    const QList<qint64> &personas() const { return m_personas; }
    // Still on the NAS (true when absent).
    bool esta() const { return m_esta; }

    friend bool operator==(const CarpetaDeLaCasa &, const CarpetaDeLaCasa &) = default;

private:
    qint64 m_id = 0;
    QString m_ruta;
    QString m_nombre;
    bool m_paraTodos = false;
    QList<qint64> m_personas;
    bool m_esta = true;
};

Q_DECLARE_METATYPE(CarpetaDeLaCasa)
