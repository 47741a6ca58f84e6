#pragma once

#include "codigo_de_salida.h"

#include <QCoroTask>
#include <QStringList>

#include "fallo.h"

class ClienteDocs;
class ContextoCli;
class RedConAvance;
class Subida;

// put FILE... FOLDER: files, and folders with everything inside them, sent through the app's
// upload queue (Subidas), one at a time in 8 MiB chunks, with a progress bar on a terminal.
QCoro::Task<CodigoDeSalida> ordenSubir(ContextoCli &contexto, QStringList valores);

// The folder `nombre` inside `carpeta` on the NAS, created unless it is already there; gives its path.
QCoro::Task<QString> carpetaEnElNas(ClienteDocs *docs, QString carpeta, QString nombre);

// Why an upload failed, as the failure the rest of docs-cli explains: what the NAS answered to
// its last request, or no answer at all, or the local file, or else what the NAS says now when
// asked for the upload's count.
QCoro::Task<Fallo> porQueFallo(ClienteDocs *docs, RedConAvance *red, Subida subida);
