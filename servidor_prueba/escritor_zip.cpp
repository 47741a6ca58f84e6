/*
 * Builds an archive in memory in two growing buffers. Each call to agregar writes a member's
 * header and data into one and its index entry into the other; terminar joins them and adds the
 * closing record that tells readers where the index starts. terminar changes nothing in the
 * object, so further members can follow.
 */
#include "servidor_prueba/escritor_zip.h"

#include <QtEndian>

#include <zlib.h>

namespace prueba {

namespace {
void u16(QByteArray &b, quint16 v)
{
    char x[2];
    qToLittleEndian(v, x);
    b.append(x, 2);
}

void u32(QByteArray &b, quint32 v)
{
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
}

constexpr quint16 hora = (12 << 11);                       // 12:00:00
// A fixed date keeps equal input giving equal bytes. Years count from 1980: 44 << 9, plus 1 << 5
// and 1, gives 22561.
constexpr quint16 fecha = ((2024 - 1980) << 9) | (1 << 5) | 1; // 2024-01-01
} // namespace

void EscritorZip::agregar(const QString &nombre, const QByteArray &datos)
{
    const QByteArray n = nombre.toUtf8();
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(datos.constData()), uInt(datos.size())));
    // Taken before the local header is appended, since the index must point at that header.
    const quint32 desde = quint32(m_cuerpo.size());

    u32(m_cuerpo, 0x04034b50);
    u16(m_cuerpo, 10);
    u16(m_cuerpo, 0x0800); // names in UTF-8
    u16(m_cuerpo, 0);      // stored
    u16(m_cuerpo, hora);
    u16(m_cuerpo, fecha);
    u32(m_cuerpo, crc);
    // Stored data is not compressed, so both sizes are the same.
    u32(m_cuerpo, quint32(datos.size()));
    u32(m_cuerpo, quint32(datos.size()));
    u16(m_cuerpo, quint16(n.size()));
    u16(m_cuerpo, 0);
    m_cuerpo += n;
    m_cuerpo += datos;

    u32(m_directorio, 0x02014b50);
    u16(m_directorio, 20);
    u16(m_directorio, 10);
    u16(m_directorio, 0x0800);
    u16(m_directorio, 0);
    u16(m_directorio, hora);
    u16(m_directorio, fecha);
    u32(m_directorio, crc);
    u32(m_directorio, quint32(datos.size()));
    u32(m_directorio, quint32(datos.size()));
    u16(m_directorio, quint16(n.size()));
    u16(m_directorio, 0);
    u16(m_directorio, 0);
    u16(m_directorio, 0);
    u16(m_directorio, 0);
    u32(m_directorio, 0);
    u32(m_directorio, desde);
    m_directorio += n;
    ++m_miembros;
}

QByteArray EscritorZip::terminar() const
{
    QByteArray zip = m_cuerpo + m_directorio;
    u32(zip, 0x06054b50);
    u16(zip, 0);
    u16(zip, 0);
    u16(zip, m_miembros);
    u16(zip, m_miembros);
    u32(zip, quint32(m_directorio.size()));
    u32(zip, quint32(m_cuerpo.size()));
    u16(zip, 0);
    return zip;
}

} // namespace prueba
