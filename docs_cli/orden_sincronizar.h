#pragma once

#include "codigo_de_salida.h"

#include <QCoroTask>
#include <QStringList>

class ContextoCli;

// sync SOURCE TARGET: a local folder and a NAS folder made the same, one way (Sincronia).
QCoro::Task<CodigoDeSalida> ordenSincronizar(ContextoCli &contexto, QStringList valores);
