#pragma once

#include "docs_ondrel/servicios/diario_de_subidas.h"
#include "docs_servicios_export.h"
#include "docs_ondrel/servicios/subida.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class ClienteDocs;
class Corte;

// The upload queue of a signed-in session: files go one at a time, in the order they were added,
// in chunks of 8 MiB read by ranges from disk (the next one is read while the current one is on
// its way), each upload resumable from the byte count the server reports. Unfinished uploads are
// kept in the account's journal, so that a later run shows them and continues them. `cambiado` is
// emitted after every change (progress once per chunk); `llegada` carries the destination folder
// of each finished upload.
class DOCS_SERVICIOS_EXPORT Subidas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool trabajando READ trabajando NOTIFY cambiado)
    Q_PROPERTY(QList<Subida> todas READ todas NOTIFY cambiado)

public:
    static constexpr qint64 tramo = 8 * 1024 * 1024;
    // Answers whose count differs from the chunk's end that one attempt tolerates.
    static constexpr int desfasesTolerados = 5;

    // `cuenta` is the account's key; without one nothing is kept across runs.
    explicit Subidas(ClienteDocs *cliente, const QString &cuenta = {}, QObject *parent = nullptr);

    // Puts the journal's unfinished uploads in the queue as failed, with what the server last
    // held, so that "Try Again" continues them.
    void restaurar();
    // One upload per file, in the given order, then the sending starts (or goes on). An unchanged
    // file that a journal entry names for the same folder continues that upload.
    void agregar(const QString &carpeta, const QStringList &archivos);
    QList<Subida> todas() const { return m_cola; }
    bool trabajando() const { return m_trabajando; }
    // Failed uploads wait again, keeping their id, and resume from the server's count.
    Q_INVOKABLE void reintentar();
    // Drops the finished uploads.
    Q_INVOKABLE void limpiar();
    // Drops one upload that is not being sent, and its journal entry.
    Q_INVOKABLE void descartar(const QString &id);
    // Stops the upload on its way (its journal entry stays), sends nothing more, and ends
    // `llegada` and every notification.
    void cerrar();

Q_SIGNALS:
    void cambiado();
    void llegada(const QString &carpeta);
    // Upload `id` goes on from the `desde` bytes the server already held.
    void reanudando(const QString &id, qint64 desde);

private:
    QCoro::Task<void> seguir();
    QCoro::Task<void> subir(QString id);
    QCoro::Task<std::optional<QString>> enviar(QString id, QPointer<ClienteDocs> cliente);
    qsizetype indice(const QString &id) const;
    void reemplazar(const Subida &subida);
    void anotar(const Subida &subida);
    void avisar();

    QPointer<ClienteDocs> m_cliente;
    DiarioDeSubidas m_diario;
    Corte *m_corte;
    QList<Subida> m_cola;
    bool m_trabajando = false;
    bool m_cerrada = false;
};
