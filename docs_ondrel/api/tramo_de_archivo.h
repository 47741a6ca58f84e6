#pragma once

#include <QFile>
#include <QIODevice>

// Bytes [desde, desde + largo) of a file on this computer as a read-only device, read from the
// file as they are sent: the body of an upload chunk, which so never waits whole in memory. A
// file that cannot be read, or that ends before the range does, fails the read and says why in
// falla().
class TramoDeArchivo : public QIODevice
{
public:
    TramoDeArchivo(const QString &ruta, qint64 desde, qint64 largo, QObject *parent = nullptr);

    // Opens the file (read-only, unbuffered: the bytes are copied once, into the socket's buffer).
    bool abrir();
    const QString &falla() const { return m_falla; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_largo; }
    bool seek(qint64 posicion) override;

protected:
    qint64 readData(char *datos, qint64 maximo) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool fallar(const QString &falla);

    QFile m_archivo;
    qint64 m_desde;
    qint64 m_largo;
    QString m_falla;
};
