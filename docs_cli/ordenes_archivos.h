#pragma once

#include "codigo_de_salida.h"

#include <QCoroTask>
#include <QStringList>

class ContextoCli;

// The commands on files and folders of the active account: places, ls, mkdir, rename, mv, cp,
// rm and undo.
QCoro::Task<CodigoDeSalida> ordenLugares(ContextoCli &contexto, QStringList valores);
QCoro::Task<CodigoDeSalida> ordenListar(ContextoCli &contexto, QStringList valores);
QCoro::Task<CodigoDeSalida> ordenCrearCarpeta(ContextoCli &contexto, QStringList valores);
QCoro::Task<CodigoDeSalida> ordenRenombrar(ContextoCli &contexto, QStringList valores);
QCoro::Task<CodigoDeSalida> ordenMover(ContextoCli &contexto, QStringList valores);
QCoro::Task<CodigoDeSalida> ordenCopiar(ContextoCli &contexto, QStringList valores);
QCoro::Task<CodigoDeSalida> ordenEliminar(ContextoCli &contexto, QStringList valores);
QCoro::Task<CodigoDeSalida> ordenDeshacer(ContextoCli &contexto, QStringList valores);
