#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

class QSocketNotifier;
class RespuestaCurl;

// Drives libcurl's transfers from the Qt event loop: one curl multi handle whose sockets are
// watched with QSocketNotifier and whose time-outs run on a QTimer, so transfers move while the
// loop waits and nothing blocks it. Replies hear about their transfer only between libcurl's
// calls, never from inside one, so whatever they signal may start, stop or delete transfers.
class BucleCurl : public QObject
{
    Q_OBJECT

public:
    explicit BucleCurl(QObject *parent = nullptr);
    ~BucleCurl() override;

    // Starts the reply's transfer.
    void agregar(RespuestaCurl *respuesta);
    // Stops it at once; nothing of it runs afterwards. Its connection is closed, not reused.
    void quitar(RespuestaCurl *respuesta);
    // The reply gathered something to tell (head, bytes, progress) inside a libcurl call.
    void pendiente(RespuestaCurl *respuesta);

private:
    struct Vigias;
    struct Llamadas; // libcurl's callbacks
    friend struct Llamadas;

    void accion(qintptr socket, int eventos);
    void recoger();
    void despachar();

    void *m_multi;
    QTimer m_temporizador;
    QSet<RespuestaCurl *> m_activas;
    QSet<Vigias *> m_vigias;
    QList<QPointer<RespuestaCurl>> m_pendientes;
    QList<std::pair<QPointer<RespuestaCurl>, int>> m_terminadas;
    bool m_enCurl = false;
    bool m_despachoPedido = false;
};
