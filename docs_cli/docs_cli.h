#pragma once

#include "contexto_cli.h"
#include "terminal.h"

#include <QCoroTask>
#include <QStringList>

// Runs one docs-cli command line (without the program's name) on the given streams and gives the
// process's exit code (CodigoDeSalida).
QCoro::Task<int> ejecutarCli(QStringList argumentos, Terminal &terminal, ContextoCli::Entorno entorno);
