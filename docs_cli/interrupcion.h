#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

// Ctrl+C (or a polite request to end, or the terminal closing) while a command runs. The first one is announced on the
// event loop, so the command can stop what travels and end cleanly: a download cut short leaves
// no half file behind, a renewed token is still stored. A second one ends the process at once.
// One exists per run; it puts the previous handling back when it goes.
class Interrupcion : public QObject
{
    Q_OBJECT

public:
    Interrupcion();
    ~Interrupcion() override;

    bool llego() const { return m_llego; }

Q_SIGNALS:
    void llegada();

private:
    Q_INVOKABLE void avisar();

    bool m_llego = false;
    std::unique_ptr<QSocketNotifier> m_notificador;
};
