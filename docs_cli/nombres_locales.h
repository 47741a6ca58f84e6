#pragma once

#include <QSet>
#include <QString>

// The names given to the entries of one folder as it is saved on this computer. Two entries of
// the NAS may come to the same local name ("a/b" and "a_b", or names that differ only in case on
// Windows); the second one then gets "name (2).ext", the third "name (3).ext", and so on.
class NombresLocales
{
public:
    QString dar(const QString &nombre);

private:
    static QString clave(const QString &nombre);

    QSet<QString> m_dados;
};
