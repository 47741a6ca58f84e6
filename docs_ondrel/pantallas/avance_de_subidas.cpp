/*
 * Sums up one folder's unfinished uploads for display. A change of queue, of folder or in the
 * queue itself leads to contar(), which recounts from zero and emits the one signal that all the
 * properties share.
 */
#include "docs_ondrel/pantallas/avance_de_subidas.h"

void EstadoAvanceDeSubidas::setSubidas(Subidas *subidas)
{
    if (m_subidas == subidas)
        return;
    // The former queue must stop triggering recounts before the new one is connected.
    disconnect(m_conexion);
    m_subidas = subidas;
    if (m_subidas)
        m_conexion = connect(m_subidas, &Subidas::cambiado, this, &EstadoAvanceDeSubidas::contar);
    contar();
}

void EstadoAvanceDeSubidas::setCarpeta(const QString &carpeta)
{
    if (m_carpeta == carpeta)
        return;
    m_carpeta = carpeta;
    contar();
}

QString EstadoAvanceDeSubidas::texto() const
{
    // Failures come first: with 3 unfinished uploads of which 1 failed, the text speaks of the 1.
    if (m_fallidas > 0)
        return tr("%n file(s) didn't upload", nullptr, m_fallidas);
    if (m_pendientes > 0)
        return tr("Uploading %n file(s)…", nullptr, m_pendientes);
    return {};
}

void EstadoAvanceDeSubidas::reintentar()
{
    if (m_subidas)
        m_subidas->reintentar();
}

void EstadoAvanceDeSubidas::contar()
{
    m_pendientes = 0;
    m_fallidas = 0;
    m_recibido = 0;
    m_total = 0;
    if (m_subidas) {
        for (const Subida &subida : m_subidas->todas()) {
            if (subida.carpeta() != m_carpeta || subida.estado() == Subida::lista)
                continue;
            // A failed upload counts as pending too, which keeps the strip visible, and its bytes
            // stay in the fraction.
            ++m_pendientes;
            if (subida.estado() == Subida::fallo)
                ++m_fallidas;
            m_recibido += subida.recibido();
            m_total += subida.total();
        }
    }
    Q_EMIT cambio();
}
