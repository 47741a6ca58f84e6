#pragma once

#include "docs_servicios_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <optional>

// One local file on its way into a folder of the documents service, as the upload queue shows it.
class DOCS_SERVICIOS_EXPORT Subida
{
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString nombre READ nombre CONSTANT)
    Q_PROPERTY(QString carpeta READ carpeta CONSTANT)
    Q_PROPERTY(qint64 total READ total CONSTANT)
    Q_PROPERTY(qint64 recibido READ recibido CONSTANT)
    Q_PROPERTY(Estado estado READ estado CONSTANT)
    Q_PROPERTY(QString ruta READ rutaOVacia CONSTANT)
    // Why the latest attempt failed: the code of the failure ("sin_conexion", "sin_espacio",
    // "no_se_pudo_leer"...), empty when it did not fail.
    Q_PROPERTY(QString error READ error CONSTANT)

public:
    enum Estado {
        esperando, // waiting its turn
        subiendo,  // being sent
        lista,     // done
        fallo,     // failed
    };
    Q_ENUM(Estado)

    Subida() = default;
    // `archivo` is the path on this computer; the name shown is its last component.
    // `modificado` is the file's last change when it was added (ms since the epoch, UTC).
    Subida(QString id, QString archivo, QString carpeta, qint64 total, qint64 modificado = 0);

    // 8 bytes from the system's secure random source as 16 lower-case hexadecimal digits.
    static QString idNuevo();

    const QString &id() const { return m_id; }
    const QString &nombre() const { return m_nombre; }
    const QString &carpeta() const { return m_carpeta; }
    qint64 total() const { return m_total; }
    const QString &archivo() const { return m_archivo; }
    qint64 recibido() const { return m_recibido; }
    Estado estado() const { return m_estado; }
    // The stored file's path once the server has it whole.
    const std::optional<QString> &ruta() const { return m_ruta; }
    QString rutaOVacia() const { return m_ruta.value_or(QString()); }
    const QString &error() const { return m_error; }
    qint64 modificado() const { return m_modificado; }

    // Any state but `fallo` clears the error.
    Subida conEstado(Estado estado) const;
    Subida conFallo(QString error) const;
    Subida conAvance(qint64 recibido, std::optional<QString> ruta) const;
    Subida conTotal(qint64 total, qint64 modificado) const;

private:
    QString m_id;
    QString m_nombre;
    QString m_carpeta;
    qint64 m_total = 0;
    QString m_archivo;
    qint64 m_recibido = 0;
    Estado m_estado = esperando;
    std::optional<QString> m_ruta;
    QString m_error;
    qint64 m_modificado = 0;
};

Q_DECLARE_METATYPE(Subida)
