#pragma once

#include <QByteArray>
#include <QString>

namespace prueba {

// Reads one member of a ZIP file (stored or deflated), as DOCX and ODT documents are made.
class LectorZip
{
public:
    static constexpr qint64 maximo = 32 * 1024 * 1024; // larger members are not read
    // Empty when the file is not a ZIP, has no such member, or it cannot be read.
    static QByteArray leer(const QString &archivo, const QString &miembro);

private:
    static QByteArray inflar(const QByteArray &comprimido, qint64 largo);
};

} // namespace prueba
