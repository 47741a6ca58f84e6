#pragma once

#include <QString>
#include <stdexcept>

// A command line that cannot be run as given: an unknown command or option, a missing or extra
// argument, a value of the wrong form. Carries the message for the person, already translated.
class ErrorDeUso : public std::runtime_error
{
public:
    explicit ErrorDeUso(const QString &mensaje)
        : std::runtime_error(mensaje.toStdString())
        , m_mensaje(mensaje)
    {
    }

    const QString &mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};
