#pragma once

#include "trebo_entrada_export.h"

#include <QObject>

// What the operating system tells the accounts: the network changed, or the app came back to the
// foreground. This base class is driven by hand (tests, tools); EventosDelSistema feeds it from Qt.
class TREBO_ENTRADA_EXPORT EventosDePlataforma : public QObject {
    Q_OBJECT
public:
    explicit EventosDePlataforma(QObject *parent = nullptr);

    // Whether the app is in the foreground now (a window of it is active).
    bool alFrente() const { return m_alFrente; }
    // Records the new state; becoming active emits alVolverAlFrente.
    void ponerAlFrente(bool alFrente);
    void avisarCambioDeRed();

Q_SIGNALS:
    void alVolverAlFrente();
    void cambioDeRed();

private:
    bool m_alFrente = true;
};
