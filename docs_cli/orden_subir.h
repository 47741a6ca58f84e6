#pragma once

#include "codigo_de_salida.h"

#include <QCoroTask>
#include <QStringList>

class ContextoCli;

// put FILE... FOLDER: files, and folders with everything inside them, sent through the app's
// upload queue (Subidas), one at a time in 8 MiB chunks, with a progress bar on a terminal.
QCoro::Task<CodigoDeSalida> ordenSubir(ContextoCli &contexto, QStringList valores);
