#pragma once

#include <QDateTime>
#include <QString>

// How listings and progress show sizes and dates on the terminal.
namespace formato {

// A byte count as the app shows it ("1.5 KB", "123 MB"), in the person's language.
QString tamano(qint64 bytes);
// A date and time in local time, "2024-03-12 14:03"; blank when there is none, so columns stay
// aligned.
QString fecha(const QDateTime &momento);

} // namespace formato
