#include "avance_de_muestra.h"

void AvanceDeMuestra::setNombre(const QString &nombre)
{
    m_nombre = nombre;
    rehacer();
}

void AvanceDeMuestra::setHechos(int hechos)
{
    m_hechos = hechos;
    rehacer();
}

void AvanceDeMuestra::setTotal(int total)
{
    m_total = total;
    rehacer();
}

// The name of a download's progress is fixed: a new name makes a new one.
void AvanceDeMuestra::rehacer()
{
    if (!m_avance || m_avance->nombre() != m_nombre)
        m_avance = std::make_unique<AvisoDeAvance>(m_nombre);
    m_avance->avanzar(m_hechos, m_total);
    Q_EMIT cambiado();
}
