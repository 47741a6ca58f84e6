#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QTimer>
#include <chrono>
#include <memory>

// Waits for the next emission of a signal, for at most `tope` (no limit when negative), and
// tells whether it came. The connection is cut at the first emission, so a burst of emissions
// wakes the waiting coroutine exactly once: QCoro 0.8's own signal awaiter may still be called
// by a later emission after it is gone.
template <typename Emisor, typename Senal>
QCoro::Task<bool> proximaSenal(Emisor *emisor, Senal senal, std::chrono::milliseconds tope = std::chrono::milliseconds(-1))
{
    struct Espera
    {
        QPromise<bool> promesa;
        QMetaObject::Connection conexion;
        std::unique_ptr<QTimer> limite;

        void terminar(bool llego)
        {
            QObject::disconnect(conexion);
            if (limite)
                limite->stop();
            if (promesa.future().isFinished())
                return;
            promesa.addResult(llego);
            promesa.finish();
        }
    };
    auto espera = std::make_shared<Espera>();
    espera->promesa.start();
    const QFuture<bool> futuro = espera->promesa.future();
    // The wait is owned by this coroutine alone: the timer it owns holds it only weakly, or the
    // two would keep each other alive.
    const std::weak_ptr<Espera> debil = espera;
    espera->conexion = QObject::connect(emisor, senal, emisor, [debil] {
        if (const auto viva = debil.lock())
            viva->terminar(true);
    });
    if (tope.count() >= 0) {
        espera->limite = std::make_unique<QTimer>();
        espera->limite->setSingleShot(true);
        QObject::connect(espera->limite.get(), &QTimer::timeout, [debil] {
            if (const auto viva = debil.lock())
                viva->terminar(false);
        });
        espera->limite->start(tope);
    }
    const bool llego = co_await futuro;
    espera->terminar(llego);
    co_return llego;
}
