#include "subida.h"

#include <QRandomGenerator>

Subida::Subida(QString id, QString archivo, QString carpeta, qint64 total)
    : m_id(std::move(id))
    , m_carpeta(std::move(carpeta))
    , m_total(total)
    , m_archivo(std::move(archivo))
{
    // Either separator: a path chosen on Windows uses "\".
    const qsizetype corte = qMax(m_archivo.lastIndexOf(u'/'), m_archivo.lastIndexOf(u'\\'));
    m_nombre = m_archivo.mid(corte + 1);
}

QString Subida::idNuevo()
{
    QByteArray bytes(8, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 2);
    return QString::fromLatin1(bytes.toHex());
}

Subida Subida::conEstado(Estado estado) const
{
    Subida copia = *this;
    copia.m_estado = estado;
    return copia;
}

Subida Subida::conAvance(qint64 recibido, std::optional<QString> ruta) const
{
    Subida copia = *this;
    copia.m_recibido = recibido;
    copia.m_ruta = std::move(ruta);
    return copia;
}

Subida Subida::conTotal(qint64 total) const
{
    Subida copia = *this;
    copia.m_total = total;
    return copia;
}
