#pragma once

#include "trebo_entrada_export.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

// The lock that every process of one account (the app, docs-cli) takes while it renews the
// account's tokens: a lock file in the app's data folder. A process that died holding it leaves it
// free for the next one; a live holder is never overridden, however long it takes.
class TREBO_ENTRADA_EXPORT CandadoDeRenovacion
{
public:
    explicit CandadoDeRenovacion(QString archivo);
    ~CandadoDeRenovacion();
    CandadoDeRenovacion(const CandadoDeRenovacion &) = delete;
    CandadoDeRenovacion &operator=(const CandadoDeRenovacion &) = delete;

    // The lock file of the account whose refresh token is stored under `claveRenovacion`.
    static QString archivoPara(const QString &claveRenovacion);

    // Waits without blocking the event loop until the lock is this process's; fails with
    // ErrorNas "sin_conexion" after `plazo`, or when the folder cannot hold the file.
    QCoro::Task<void> tomar(std::chrono::milliseconds plazo);
    void soltar();

private:
    std::unique_ptr<QLockFile> m_archivo;
};
