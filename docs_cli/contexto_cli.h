#pragma once

#include "almacen_que_termina.h"
#include "avance_en_terminal.h"
#include "red_con_avance.h"
#include "salida.h"
#include "terminal.h"

#include "entrada/almacen_nas.h"
#include "entrada/cuenta_nas.h"

#include <QCoroTask>
#include <QMap>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ClienteDocs;
class EventosDePlataforma;
class Preferencias;
class SesionNas;

// What one run of docs-cli works with: the streams and the output, the progress bars, the session
// over this computer's secure storage (the app's accounts), the app's preferences and, once a
// command needs it, the documents client of the active account.
class ContextoCli
{
public:
    // The outside world the commands use; tests hand in their own storage and preferences.
    struct Entorno
    {
        std::shared_ptr<AlmacenNas> almacen;
        std::function<std::unique_ptr<Preferencias>()> preferencias;

        // The operating system's secure storage and the user's preferences, as the app uses them.
        static Entorno delSistema();
    };

    // `opciones`: the command's own options, as Argumentos read them.
    ContextoCli(Terminal &terminal, bool json, Entorno entorno, QMap<QString, QString> opciones = {});
    ~ContextoCli();
    ContextoCli(const ContextoCli &) = delete;
    ContextoCli &operator=(const ContextoCli &) = delete;

    Terminal &terminal() { return m_terminal; }
    const QMap<QString, QString> &opciones() const { return m_opciones; }
    Salida &salida() { return m_salida; }
    AvanceEnTerminal &avance() { return m_avance; }
    RedConAvance &red() { return *m_red; }
    SesionNas &sesion() { return *m_sesion; }
    Preferencias &preferencias();

    // Reads the stored accounts, once.
    QCoro::Task<> cargarCuentas();
    // Opens the active account's session on its NAS and gives its documents client. Throws
    // ErrorSinSesion when no account is signed in or its session ended; the NAS's own failures
    // (no connection, another NAS) pass on.
    QCoro::Task<ClienteDocs *> docs();
    // The account docs() opened.
    const CuentaNas &cuenta() const { return *m_cuenta; }

    // Gives requests still on their way (the sign-out of a removed account) and the storage's
    // pending writes (a renewed refresh token) up to `tope` to end, so leaving the process does
    // not cut them.
    QCoro::Task<> dejarTerminar(std::chrono::milliseconds tope);

private:
    Terminal &m_terminal;
    Salida m_salida;
    AvanceEnTerminal m_avance;
    Entorno m_entorno;
    QMap<QString, QString> m_opciones;
    std::shared_ptr<AlmacenQueTermina> m_almacen;
    std::unique_ptr<RedConAvance> m_red;
    std::unique_ptr<EventosDePlataforma> m_eventos;
    std::unique_ptr<SesionNas> m_sesion;
    std::unique_ptr<Preferencias> m_preferencias;
    std::unique_ptr<ClienteDocs> m_docs;
    std::optional<CuentaNas> m_cuenta;
    bool m_cuentasCargadas = false;
};
