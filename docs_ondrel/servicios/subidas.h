#pragma once

#include "docs_servicios_export.h"
#include "docs_ondrel/servicios/subida.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class ClienteDocs;

// The upload queue of a signed-in session: files go one at a time, in the order they were added,
// in chunks of 8 MiB read by ranges from disk, each upload resumable from the byte count the
// server reports. `cambiado` is emitted after every change (progress once per chunk); `llegada`
// carries the destination folder of each finished upload.
class DOCS_SERVICIOS_EXPORT Subidas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool trabajando READ trabajando NOTIFY cambiado)
    Q_PROPERTY(QList<Subida> todas READ todas NOTIFY cambiado)

public:
    static constexpr qint64 tramo = 8 * 1024 * 1024;
    // Answers whose count differs from the chunk's end that one attempt tolerates.
    static constexpr int desfasesTolerados = 5;

    explicit Subidas(ClienteDocs *cliente, QObject *parent = nullptr);

    // One upload per file, in the given order, then the sending starts (or goes on).
    void agregar(const QString &carpeta, const QStringList &archivos);
    QList<Subida> todas() const { return m_cola; }
    bool trabajando() const { return m_trabajando; }
    // Failed uploads wait again, keeping their id, and resume from the server's count.
    Q_INVOKABLE void reintentar();
    // Drops the finished uploads.
    Q_INVOKABLE void limpiar();
    // Ends `llegada` and every notification; what is being sent may still finish.
    void cerrar();

Q_SIGNALS:
    void cambiado();
    void llegada(const QString &carpeta);

private:
    QCoro::Task<void> seguir();
    QCoro::Task<void> subir(QString id);
    qsizetype indice(const QString &id) const;
    void reemplazar(const Subida &subida);
    void avisar();

    QPointer<ClienteDocs> m_cliente;
    QList<Subida> m_cola;
    bool m_trabajando = false;
    bool m_cerrada = false;
};
