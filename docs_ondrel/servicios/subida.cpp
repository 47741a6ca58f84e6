/*
 * Builds the value of one upload and derives changed versions of it: the con... methods alter a
 * copy and return it, so a caller must store the result for the change to count.
 */
#include "subida.h"

#include <QRandomGenerator>

Subida::Subida(QString id, QString archivo, QString carpeta, qint64 total, qint64 modificado)
    : m_id(std::move(id))
    , m_carpeta(std::move(carpeta))
    , m_total(total)
    , m_archivo(std::move(archivo))
    , m_modificado(modificado)
{
    // Either separator: a path chosen on Windows uses "\".
    const qsizetype corte = qMax(m_archivo.lastIndexOf(u'/'), m_archivo.lastIndexOf(u'\\'));
    // With no separator corte is -1 and the whole text is the name; "C:\a\b.txt" has its last one
    // at 4, which leaves "b.txt".
    m_nombre = m_archivo.mid(corte + 1);
}

QString Subida::idNuevo()
{
    QByteArray bytes(8, Qt::Uninitialized);
    // Two 32-bit values fill exactly the 8 bytes; the count must follow the array's size.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 2);
    return QString::fromLatin1(bytes.toHex());
}

Subida Subida::conEstado(Estado estado) const
{
    Subida copia = *this;
    copia.m_estado = estado;
    if (estado != fallo)
        copia.m_error.clear();
    return copia;
}

Subida Subida::conFallo(QString error) const
{
    Subida copia = *this;
    copia.m_estado = fallo;
    copia.m_error = std::move(error);
    return copia;
}

Subida Subida::conAvance(qint64 recibido, std::optional<QString> ruta) const
{
    Subida copia = *this;
    copia.m_recibido = recibido;
    copia.m_ruta = std::move(ruta);
    return copia;
}

Subida Subida::conTotal(qint64 total, qint64 modificado) const
{
    Subida copia = *this;
    copia.m_total = total;
    copia.m_modificado = modificado;
    return copia;
}
