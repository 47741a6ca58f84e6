#pragma once

#include "codigo_de_salida.h"

#include <QCoroTask>
#include <QStringList>

class ContextoCli;

// The account commands: login, accounts, use, logout. They work on the same accounts and secure
// storage as the app.
QCoro::Task<CodigoDeSalida> ordenEntrar(ContextoCli &contexto, QStringList valores);
QCoro::Task<CodigoDeSalida> ordenCuentas(ContextoCli &contexto, QStringList valores);
QCoro::Task<CodigoDeSalida> ordenUsar(ContextoCli &contexto, QStringList valores);
QCoro::Task<CodigoDeSalida> ordenSalir(ContextoCli &contexto, QStringList valores);
