/*
 * Gives QML the text and state of the found-NAS row without keeping a copy: the getters ask the
 * discovery when read, and its cambio is passed on so that they are read again. Without a
 * discovery they give an empty text, `probando` and no change allowed.
 */
#include "entrada/pantallas/estado_fila_del_nas.h"

#include "entrada/direcciones_de_entrada.h"
#include "entrada/pantallas/textos_de_direccion.h"

void EstadoFilaDelNas::ponerDirecciones(DireccionesDeEntrada *direcciones)
{
    if (m_direcciones == direcciones)
        return;
    // Without this, the previous discovery would go on refreshing the row.
    if (m_direcciones)
        disconnect(m_direcciones, nullptr, this, nullptr);
    m_direcciones = direcciones;
    if (m_direcciones)
        connect(m_direcciones, &DireccionesDeEntrada::cambio, this, &EstadoFilaDelNas::cambio);
    Q_EMIT cambio();
}

QString EstadoFilaDelNas::texto() const
{
    return m_direcciones ? TextosDeDireccion::textoDeFila(*m_direcciones) : QString();
}

int EstadoFilaDelNas::estado() const
{
    // No chosen address counts as `probando`, for which textoDelEstado gives no text.
    if (!m_direcciones || !m_direcciones->elegida())
        return int(Contesta::probando);
    return int(m_direcciones->estadoDe(*m_direcciones->elegida()));
}

bool EstadoFilaDelNas::puedeCambiar() const
{
    return m_direcciones && !m_direcciones->fija();
}

QString EstadoFilaDelNas::textoDelEstado() const
{
    switch (Contesta(estado())) {
    case Contesta::si:
        return TextosDeDireccion::responde();
    case Contesta::no:
        return TextosDeDireccion::noResponde();
    case Contesta::probando:
        break;
    }
    return {};
}
