#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

// A coroutine that a test started and can wait for: several can run at once, and waiting never
// hangs a test (it gives up after a limit). A failure of the coroutine is kept and rethrown by
// `valor()`.
template<typename T>
class EnCurso
{
public:
    struct Estado
    {
        bool terminada = false;
        std::optional<T> valor;
        std::exception_ptr fallo;
    };

    explicit EnCurso(QCoro::Task<T> tarea) : estado_(std::make_shared<Estado>())
    {
        correr(std::move(tarea), estado_);
    }

    bool terminada() const { return estado_->terminada; }
    bool fallo() const { return estado_->terminada && estado_->fallo; }

    // Runs the event loop until the coroutine ends or `limite` passes; true when it ended.
    bool esperar(std::chrono::milliseconds limite = std::chrono::seconds(10)) const
    {
        const QDeadlineTimer plazo(limite);
        while (!estado_->terminada && !plazo.hasExpired()) {
            QEventLoop vuelta;
            QTimer::singleShot(5, &vuelta, &QEventLoop::quit);
            vuelta.exec();
        }
        return estado_->terminada;
    }

    // The result; rethrows the coroutine's failure; throws std::runtime_error when still running.
    T valor() const
    {
        if (!estado_->terminada)
            throw std::runtime_error("la tarea no terminó");
        if (estado_->fallo)
            std::rethrow_exception(estado_->fallo);
        return *estado_->valor;
    }

private:
    static QCoro::Task<void> correr(QCoro::Task<T> tarea, std::shared_ptr<Estado> estado)
    {
        try {
            estado->valor = co_await tarea;
        } catch (...) {
            estado->fallo = std::current_exception();
        }
        estado->terminada = true;
    }

    std::shared_ptr<Estado> estado_;
};

template<>
class EnCurso<void>
{
public:
    explicit EnCurso(QCoro::Task<void> tarea) : estado_(std::make_shared<Estado>())
    {
        correr(std::move(tarea), estado_);
    }

    bool terminada() const { return estado_->terminada; }
    bool fallo() const { return estado_->terminada && estado_->fallo; }

    bool esperar(std::chrono::milliseconds limite = std::chrono::seconds(10)) const
    {
        const QDeadlineTimer plazo(limite);
        while (!estado_->terminada && !plazo.hasExpired()) {
            QEventLoop vuelta;
            QTimer::singleShot(5, &vuelta, &QEventLoop::quit);
            vuelta.exec();
        }
        return estado_->terminada;
    }

    void valor() const
    {
        if (!estado_->terminada)
            throw std::runtime_error("la tarea no terminó");
        if (estado_->fallo)
            std::rethrow_exception(estado_->fallo);
    }

private:
    struct Estado
    {
        bool terminada = false;
        std::exception_ptr fallo;
    };

    static QCoro::Task<void> correr(QCoro::Task<void> tarea, std::shared_ptr<Estado> estado)
    {
        try {
            co_await tarea;
        } catch (...) {
            estado->fallo = std::current_exception();
        }
        estado->terminada = true;
    }

    std::shared_ptr<Estado> estado_;
};

// Waits for a coroutine (at most `limite`) and gives its result or rethrows its failure.
template<typename T>
T esperarTarea(QCoro::Task<T> tarea, std::chrono::milliseconds limite = std::chrono::seconds(10))
{
    EnCurso<T> enCurso(std::move(tarea));
    enCurso.esperar(limite);
    return enCurso.valor();
}

// A future as a task, so a test can wait for it like any coroutine.
inline QCoro::Task<void> aguardar(QFuture<void> futuro)
{
    co_await futuro;
}
