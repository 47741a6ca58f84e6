/*
 * Serves a window of a file as a device whose position 0 is the file's byte `m_desde`. abrir() has
 * to succeed before reading; from then on seek() moves the device and the inner file together, and
 * readData() goes on from there.
 */
#include "tramo_de_archivo.h"

using namespace Qt::StringLiterals;

TramoDeArchivo::TramoDeArchivo(const QString &ruta, qint64 desde, qint64 largo, QObject *parent)
    : QIODevice(parent)
    , m_archivo(ruta)
    , m_desde(desde)
    , m_largo(largo)
{
}

bool TramoDeArchivo::abrir()
{
    if (!m_archivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !m_archivo.seek(m_desde))
        return fallar(m_archivo.errorString());
    return open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool TramoDeArchivo::seek(qint64 posicion)
{
    // The end itself is a valid position: with a range of 100 bytes, seek(100) is accepted and
    // readData() then gives 0.
    if (posicion < 0 || posicion > m_largo || !QIODevice::seek(posicion))
        return false;
    return m_archivo.seek(m_desde + posicion) || fallar(m_archivo.errorString());
}

qint64 TramoDeArchivo::readData(char *datos, qint64 maximo)
{
    const qint64 quedan = m_largo - pos();
    if (quedan <= 0 || maximo <= 0)
        return 0;
    const qint64 leidos = m_archivo.read(datos, qMin(maximo, quedan));
    if (leidos > 0)
        return leidos;
    // Bytes of the range were still due, so a read of 0 means the file ended early.
    fallar(leidos < 0 ? m_archivo.errorString() : u"el archivo se acortó"_s);
    return -1;
}

bool TramoDeArchivo::fallar(const QString &falla)
{
    // The first failure is the one kept.
    if (m_falla.isEmpty())
        m_falla = falla;
    setErrorString(m_falla);
    return false;
}
