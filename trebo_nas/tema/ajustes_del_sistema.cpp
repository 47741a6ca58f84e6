/*
 * Keeps the one shared reading of the system's look and signals only when either value differs.
 */
#include "tema/ajustes_del_sistema.h"

#include <QCoreApplication>

AjustesDelSistema *AjustesDelSistema::instancia()
{
    // The application object must exist before the first call.
    static AjustesDelSistema *unica = deLaPlataforma(QCoreApplication::instance());
    return unica;
}

void AjustesDelSistema::poner(bool oscuro, bool sinAnimaciones)
{
    if (oscuro == m_oscuro && sinAnimaciones == m_sinAnimaciones)
        return;
    m_oscuro = oscuro;
    m_sinAnimaciones = sinAnimaciones;
    Q_EMIT cambiaron();
}
