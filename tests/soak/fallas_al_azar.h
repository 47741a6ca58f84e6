#pragma once

#include "servidor_prueba/servidor.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The test server of the soak and its faults, one at a time, chosen at random: added latency past
// the client's time limits, hung requests let go later (the server did the work, the client gave
// up), HTML 502s, 401s, expired access tokens, a restart, and an outage after which another NAS
// answers at the same address.
class FallasAlAzar
{
public:
    explicit FallasAlAzar(quint32 semilla);

    // Called while the server is down before another NAS takes its address: the client is to see
    // the outage (a NAS proven a moment ago is trusted for a while, by design).
    void alCaer(std::function<void()> verCaida) { m_verCaida = std::move(verCaida); }

    bool arrancar();
    void parar();
    prueba::ServidorPrueba &servidor() { return *m_servidor; }
    QUrl direccion() const { return m_servidor->direccion(); }

    // Ends the fault in force (checking it first) and, now and then, starts another.
    void cambiar();
    // Back to a well-behaved server with its own identity.
    void calmar();

    int inyectadas() const { return m_inyectadas; }
    int reinicios() const { return m_reinicios; }
    // What went wrong that the client is to blame for: a token sent to another NAS.
    const QStringList &faltas() const { return m_faltas; }

private:
    bool reiniciar(const QString &nas);
    void revisarAjeno();

    QTemporaryDir m_raiz;
    std::unique_ptr<prueba::ServidorPrueba> m_servidor;
    QRandomGenerator m_azar;
    quint16 m_puerto = 0;
    bool m_ajeno = false;
    int m_inyectadas = 0;
    int m_reinicios = 0;
    QStringList m_faltas;
    std::function<void()> m_verCaida;
};
