#pragma once

#include <QByteArray>
#include <QString>

namespace prueba {

// Writes a ZIP file of stored (uncompressed) members with their CRC-32, enough for the demo's
// ZIP and DOCX samples.
class EscritorZip
{
public:
    void agregar(const QString &nombre, const QByteArray &datos);
    QByteArray terminar() const;

private:
    QByteArray m_cuerpo, m_directorio;
    quint16 m_miembros = 0;
};

} // namespace prueba
