#pragma once

#include "codigo_de_salida.h"

#include <QCoroTask>
#include <QStringList>

class ContextoCli;

// get PATH [TARGET]: a file, or a folder with everything inside it, saved on this computer. Each
// file streams to disk through Llevar, with a progress bar on a terminal.
QCoro::Task<CodigoDeSalida> ordenBajar(ContextoCli &contexto, QStringList valores);
