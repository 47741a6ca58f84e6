#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

#include "entrada/cuenta_nas.h"

// No account can be used: none is signed in on this computer, or the active one's session ended
// (the NAS refused its renewal, or another NAS answers at its address). Carries that account.
class ErrorSinSesion : public std::runtime_error
{
public:
    explicit ErrorSinSesion(std::optional<CuentaNas> cuenta = std::nullopt)
        : std::runtime_error("sin_sesion")
        , m_cuenta(std::move(cuenta))
    {
    }

    const std::optional<CuentaNas> &cuenta() const { return m_cuenta; }

private:
    std::optional<CuentaNas> m_cuenta;
};

// A failure on this computer's side with its own message, already translated: a file that cannot
// be read or written, a target that is not what the command needs.
class ErrorLocal : public std::runtime_error
{
public:
    ErrorLocal(QString codigo, const QString &mensaje)
        : std::runtime_error(mensaje.toStdString())
        , m_codigo(std::move(codigo))
        , m_mensaje(mensaje)
    {
    }

    const QString &codigo() const { return m_codigo; }
    const QString &mensaje() const { return m_mensaje; }

private:
    QString m_codigo;
    QString m_mensaje;
};
