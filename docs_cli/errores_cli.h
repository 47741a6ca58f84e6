#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

#include "codigo_de_salida.h"

#include "entrada/cuenta_nas.h"

// No account can be used: none is signed in on this computer, or the account's session ended
// (the NAS refused its renewal, or another NAS answers at its address). Carries that account.
class ErrorSinSesion : public std::runtime_error
{
public:
    explicit ErrorSinSesion(std::optional<CuentaNas> cuenta = std::nullopt, bool otroNas = false)
        : std::runtime_error("sin_sesion")
        , m_cuenta(std::move(cuenta))
        , m_otroNas(otroNas)
    {
    }

    const std::optional<CuentaNas> &cuenta() const { return m_cuenta; }
    // Another NAS answers at the account's address.
    bool otroNas() const { return m_otroNas; }

private:
    std::optional<CuentaNas> m_cuenta;
    bool m_otroNas;
};

// A failure that docs-cli explains itself, with its code for programs, its message (already
// translated) and how the process ends: a file that cannot be read or written, a target that is
// not what the command needs, a NAS that does not answer at a typed address.
class ErrorExplicado : public std::runtime_error
{
public:
    ErrorExplicado(QString codigo, const QString &mensaje, CodigoDeSalida salida = CodigoDeSalida::fallo)
        : std::runtime_error(mensaje.toStdString())
        , m_codigo(std::move(codigo))
        , m_mensaje(mensaje)
        , m_salida(salida)
    {
    }

    const QString &codigo() const { return m_codigo; }
    const QString &mensaje() const { return m_mensaje; }
    CodigoDeSalida salida() const { return m_salida; }

private:
    QString m_codigo;
    QString m_mensaje;
    CodigoDeSalida m_salida;
};
