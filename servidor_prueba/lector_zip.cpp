/*
 * Finds one member through the ZIP's central directory and returns its contents. leer looks for
 * the end record in the tail of the file, walks the directory it points to, then goes to the
 * member's local header and reads the data, which inflar expands if it is deflated. Failures give
 * an empty array, and so does an empty member, so callers cannot tell them apart.
 */
#include "servidor_prueba/lector_zip.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

namespace prueba {

namespace {
// ZIP numbers are little-endian. Neither helper checks bounds, so the bytes must be known to
// exist.
quint16 u16(const QByteArray &b, qsizetype i) { return qFromLittleEndian<quint16>(b.constData() + i); }
quint32 u32(const QByteArray &b, qsizetype i) { return qFromLittleEndian<quint32>(b.constData() + i); }
} // namespace

QByteArray LectorZip::leer(const QString &archivo, const QString &miembro)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 22)
        return {};
    // The end record has 22 fixed bytes and a comment of at most 65535, so it starts within the
    // last 65557 bytes.
    const qint64 cola = qMin<qint64>(f.size(), 65535 + 22);
    f.seek(f.size() - cola);
    const QByteArray fin = f.read(cola);
    qsizetype eocd = -1;
    for (qsizetype i = fin.size() - 22; i >= 0 && eocd < 0; --i) {
        if (u32(fin, i) == 0x06054b50)
            eocd = i;
    }
    if (eocd < 0)
        return {};
    const quint32 tamanoDir = u32(fin, eocd + 12), inicioDir = u32(fin, eocd + 16);
    // Added in 64 bits, because the sum of two 32-bit values could wrap and pass the test.
    if (qint64(inicioDir) + tamanoDir > f.size() || tamanoDir > 16 * 1024 * 1024)
        return {};
    f.seek(inicioDir);
    const QByteArray dir = f.read(tamanoDir);
    const QByteArray buscado = miembro.toUtf8();
    for (qsizetype i = 0; i + 46 <= dir.size() && u32(dir, i) == 0x02014b50;) {
        const quint16 metodo = u16(dir, i + 10);
        const quint32 comprimido = u32(dir, i + 20), largo = u32(dir, i + 24);
        const quint16 largoNombre = u16(dir, i + 28), extra = u16(dir, i + 30), comentario = u16(dir, i + 32);
        const quint32 local = u32(dir, i + 42);
        if (i + 46 + largoNombre > dir.size())
            return {};
        if (dir.mid(i + 46, largoNombre) == buscado) {
            // Checked before the data is read or a buffer allocated, so the sizes a file claims
            // cannot ask for more than maximo. Method 0 is stored, 8 is deflate.
            if (largo > maximo || comprimido > maximo || (metodo != 0 && metodo != 8))
                return {};
            QByteArray cabecera;
            if (!f.seek(local) || (cabecera = f.read(30)).size() != 30 || u32(cabecera, 0) != 0x04034b50)
                return {};
            // The lengths come from the local header, as its extra field may differ from the
            // directory's.
            f.seek(local + 30 + u16(cabecera, 26) + u16(cabecera, 28));
            const QByteArray datos = f.read(comprimido);
            if (datos.size() != qsizetype(comprimido))
                return {};
            return metodo == 0 ? datos : inflar(datos, largo);
        }
        // An entry is 46 fixed bytes and three variable parts: "word/document.xml" with no extra
        // or comment takes 46 + 17 = 63.
        i += 46 + largoNombre + extra + comentario;
    }
    return {};
}

QByteArray LectorZip::inflar(const QByteArray &comprimido, qint64 largo)
{
    QByteArray salida(largo, Qt::Uninitialized);
    z_stream z{};
    // Negative window bits mean raw deflate, as ZIP stores it, without a zlib header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(comprimido.constData()));
    z.avail_in = uInt(comprimido.size());
    z.next_out = reinterpret_cast<Bytef *>(salida.data());
    z.avail_out = uInt(salida.size());
    // One call must do it all, since the buffer has exactly the declared size. Data that expands
    // to more does not reach Z_STREAM_END, and less fails the total_out test.
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (r != Z_STREAM_END || z.total_out != uLong(largo))
        return {};
    return salida;
}

} // namespace prueba
