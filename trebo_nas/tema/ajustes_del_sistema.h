#pragma once

#include "trebo_tema_export.h"

#include <QObject>

// What the operating system says about the look: whether it prefers a dark appearance and whether
// it asks apps not to animate. Each platform has its own reading; both answers are false when the
// system does not say.
class TREBO_TEMA_EXPORT AjustesDelSistema : public QObject
{
    Q_OBJECT

public:
    // The one reading of the app, made at first use and living as long as the application.
    static AjustesDelSistema *instancia();

    bool oscuro() const { return m_oscuro; }
    bool sinAnimaciones() const { return m_sinAnimaciones; }

Q_SIGNALS:
    void cambiaron();

protected:
    // The reading of this platform (each platform's source file gives its own).
    static AjustesDelSistema *deLaPlataforma(QObject *padre);
    explicit AjustesDelSistema(QObject *padre) : QObject(padre) {}
    void poner(bool oscuro, bool sinAnimaciones);

private:
    bool m_oscuro = false;
    bool m_sinAnimaciones = false;
};
