#pragma once

#include "trebo_entrada_export.h"
#include "red/persona_nas.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// One account signed in on this computer: a person on a NAS, reached through an address. A value:
// changes make copies. Stored as one element of "docs.cuentas".
class TREBO_ENTRADA_EXPORT CuentaNas {
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString servidor READ servidor CONSTANT)
    Q_PROPERTY(qint64 persona READ persona CONSTANT)
    Q_PROPERTY(QString nombre READ nombre CONSTANT)
    Q_PROPERTY(QString usuario READ usuario CONSTANT)
    Q_PROPERTY(QString rol READ rol CONSTANT)
    Q_PROPERTY(QString nombreDelNas READ nombreDelNas CONSTANT)

public:
    // The id of the account that the single-account layout of earlier versions becomes.
    static inline const QString idPrincipal = QStringLiteral("principal");

    CuentaNas() = default;
    CuentaNas(QString id, QString servidor, qint64 persona, QString nombre, QString usuario, QString rol,
              std::optional<QString> nombreNas = std::nullopt, std::optional<QString> nas = std::nullopt);

    const QString &id() const { return m_id; }
    const QString &servidor() const { return m_servidor; }
    qint64 persona() const { return m_persona; }
    const QString &nombre() const { return m_nombre; }
    const QString &usuario() const { return m_usuario; }
    const QString &rol() const { return m_rol; }
    const std::optional<QString> &nombreNas() const { return m_nombreNas; }
    const std::optional<QString> &nas() const { return m_nas; }

    // The NAS's display name: the stored one, else the host of the address.
    QString nombreDelNas() const;
    // The host of the address when it has one, else the text itself.
    static QString nombrePorDefecto(const QString &direccion);
    // "" for the migrated account, "@" and the id otherwise.
    QString sufijo() const;
    // A storage key of this account: the base key followed by the suffix.
    QString clave(const QString &base) const;

    // Compact JSON with the members in stored order; "nombre_nas" and "nas" only when present.
    QByteArray aJson() const;
    // None unless the value is an object with non-empty "id" and "servidor" texts.
    static std::optional<CuentaNas> desdeJson(const QJsonValue &valor);

    // A copy with the NAS identity (a missing one keeps the old), optionally another address, and
    // optionally the id, name, user and role of a person.
    CuentaNas copiar(const std::optional<QString> &nas, const std::optional<QString> &servidor = std::nullopt,
                     const std::optional<PersonaNas> &de = std::nullopt) const;

    // Whether a sign-in at `direccion` as `persona`, on the NAS with identity `identidad`, is this
    // account.
    bool esLaMisma(const QUrl &direccion, const PersonaNas &persona, const std::optional<QString> &identidad) const;

    friend bool operator==(const CuentaNas &, const CuentaNas &) = default;

private:
    QString m_id;
    QString m_servidor;
    qint64 m_persona = 0;
    QString m_nombre;
    QString m_usuario;
    QString m_rol;
    std::optional<QString> m_nombreNas;
    std::optional<QString> m_nas;
};

Q_DECLARE_METATYPE(CuentaNas)
