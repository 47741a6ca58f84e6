#pragma once

#include "en_curso.h"
#include "lanzador_falso.h"

#include "entrada/almacen_en_memoria.h"
#include "entrada/eventos_de_plataforma.h"
#include "entrada/sesion_nas.h"
#include "entrada/pantallas/estado_entrar_nas.h"
#include "servidor_prueba/servidor.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

// One sign-in world for a test: a test server on loopback, a session over in-memory storage,
// and a discovery that never probes beyond this machine (the LAN search sees the own addresses
// the test gives, and every probe of a non-loopback address answers nothing after `demora`).
class Mundo
{
public:
    struct Opciones
    {
        bool demo = true;
        quint16 puerto = 0;
        QString direccionSegura;
        QStringList ipsPropias;
        std::chrono::milliseconds demora{0};
        // Makes the session's NAS clients; a plain NAS client when none.
        FabricaDeClientes fabrica;
    };

    explicit Mundo(Opciones opciones);
    Mundo() : Mundo(Opciones{}) {}
    ~Mundo();

    prueba::ServidorPrueba &servidor() { return *m_servidor; }
    SesionNas &sesion() { return *m_sesion; }
    AlmacenEnMemoria &almacen() { return *m_almacen; }
    // The system browser the screens' passkey window opens pages with.
    LanzadorFalso &lanzador() { return m_lanzador; }
    // "http://127.0.0.1:<port>"
    QUrl direccion() const;

    // The address the session starts from, as a previous sign-out leaves it.
    void recordarServidor(const QUrl &direccion);
    // Starts the session and waits until it settles.
    void arrancar();
    // A new sign-in screen over the session, started, with a web window over the fake launcher.
    std::unique_ptr<EstadoEntrarNas> pantalla(const QString &subtituloDeLaPortada = QStringLiteral("Portada"));
    // Signs in with a password through the session itself.
    void entrar(const QString &usuario, const QString &clave, const QUrl &direccion = {});

    static quint16 puertoLibre();

private:
    QTemporaryDir m_raiz;
    std::unique_ptr<prueba::ServidorPrueba> m_servidor;
    std::shared_ptr<AlmacenEnMemoria> m_almacen = std::make_shared<AlmacenEnMemoria>();
    EventosDePlataforma m_eventos;
    QNetworkAccessManager m_red;
    LanzadorFalso m_lanzador;
    std::unique_ptr<SesionNas> m_sesion;
};

// Runs the event loop until `condicion` holds (at most 10 seconds).
#define ESPERAR(condicion) QTRY_VERIFY_WITH_TIMEOUT(condicion, 10000)
