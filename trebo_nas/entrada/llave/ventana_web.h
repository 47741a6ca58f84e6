#pragma once

#include "trebo_llave_export.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>

// The web sign-in window, in the system browser: it opens the page there, where the person's
// passkeys live, and waits for the system to hand back an address of the callback scheme (a
// second start of the program with that address). One flow waits at a time; while it waits the
// page can be opened again or the wait cancelled, and after `plazo` it gives up as cancelled.
class TREBO_LLAVE_EXPORT VentanaWeb : public QObject {
    Q_OBJECT

public:
    enum class Fin {
        llego,     // the callback arrived: `direccion`
        cancelada, // the person cancelled, a newer flow took over, or the wait ran out
        fallo,     // the page could not be opened in the browser
    };
    struct TREBO_LLAVE_EXPORT Resultado {
        Fin fin = Fin::fallo;
        QUrl direccion;
    };
    // Opens an address in the system's browser; whether the system took it.
    using Lanzador = std::function<bool(const QUrl &direccion)>;

    static constexpr std::chrono::minutes plazoNormal{10};

    explicit VentanaWeb(Lanzador lanzador, std::chrono::milliseconds plazo = plazoNormal,
                        QObject *parent = nullptr);

    QCoro::Task<Resultado> abrir(QUrl pagina, QString esquema);

    // A flow is waiting for its callback.
    bool esperando() const { return !m_esquema.isEmpty(); }
    // Opens the waiting flow's page again (the person closed the tab, or lost it).
    void abrirDeNuevo();
    // Ends the waiting flow as cancelled.
    void cancelar();
    // A callback address arrived from the system. Whether a waiting flow took it; one that
    // arrives while none waits, or of another scheme, is dropped.
    bool recibir(const QUrl &direccion);

Q_SIGNALS:
    void esperandoChanged();
    void terminada(VentanaWeb::Resultado resultado);

private:
    void terminar(Fin fin, QUrl direccion = {});

    Lanzador m_lanzador;
    QTimer m_plazo;
    QUrl m_pagina;
    QString m_esquema;
};
