#pragma once

#include "codigo_de_salida.h"

#include <QString>
#include <exception>

// What a failure means on the command line: how the process ends, the code a program reads and
// the one line, in the person's language, that a person reads. The lines come from the app's own
// message tables wherever the app has one for the failure.
struct Fallo
{
    CodigoDeSalida salida = CodigoDeSalida::fallo;
    QString codigo;
    QString mensaje;

    // `alEntrar`: the failure of a sign-in, which the sign-in screen's messages explain.
    static Fallo de(std::exception_ptr fallo, bool alEntrar = false);
};
