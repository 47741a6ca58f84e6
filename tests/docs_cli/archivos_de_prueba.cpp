/*
 * Makes files of random bytes and hashes files, so that a test can tell whether two files hold the
 * same content.
 */
#include "archivos_de_prueba.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

QByteArray sha256(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash resumen(QCryptographicHash::Sha256);
    resumen.addData(&archivo);
    return resumen.result().toHex();
}

void escribirAlAzar(const QString &ruta, qint64 bytes)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    QByteArray trozo(1 << 20, Qt::Uninitialized);
    for (qint64 escritos = 0; escritos < bytes; escritos += trozo.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(trozo.data()), trozo.size() / 4);
        // The last block is cut: for 1.5 MiB, 1 MiB and then 0.5 MiB are written, so the file does
        // not exceed the requested size.
        archivo.write(trozo.constData(), std::min<qint64>(trozo.size(), bytes - escritos));
    }
}
