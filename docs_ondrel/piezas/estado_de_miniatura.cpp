/*
 * Setters store a changed value, signal it and run `actualizar`, which builds the key of the
 * wanted picture and withdraws the old request when that key differs. It then looks on disk and,
 * failing that, asks the source, whose callback publishes the address. `m_clave`, `m_tiene` and
 * `m_pedido` carry the state between these steps.
 */
#include "docs_ondrel/piezas/estado_de_miniatura.h"

EstadoDeMiniatura::EstadoDeMiniatura(QObject *padre)
    : QObject(padre)
{
}

EstadoDeMiniatura::~EstadoDeMiniatura()
{
    // The callback given to `pedir` captures `this`, so the request has to be withdrawn before the
    // object goes.
    retirar();
}

int EstadoDeMiniatura::ladoPedido(qreal lado, qreal proporcion)
{
    // An icon of 96 logical pixels at ratio 1.5 covers 144 physical ones, so 256 is asked for;
    // anything above 256 gets 512, however large.
    const qreal fisico = lado * proporcion;
    if (fisico <= 128)
        return 128;
    if (fisico <= 256)
        return 256;
    return 512;
}

void EstadoDeMiniatura::setFuente(FuenteDeMiniaturas *fuente)
{
    if (fuente == m_fuente)
        return;
    // This comes before `m_fuente` changes, because a request number means something only to the
    // source that gave it.
    retirar();
    m_fuente = fuente;
    // Without a key, `actualizar` takes the next one as new even though the entry is the same.
    m_clave.reset();
    m_tiene = false;
    Q_EMIT fuenteChanged();
    actualizar();
}

void EstadoDeMiniatura::setEntrada(const Entrada &entrada)
{
    if (entrada.ruta() == m_entrada.ruta() && entrada.modificadoMs() == m_entrada.modificadoMs()
        && entrada.tamano() == m_entrada.tamano())
        return;
    m_entrada = entrada;
    Q_EMIT entradaChanged();
    actualizar();
}

void EstadoDeMiniatura::setLado(qreal lado)
{
    if (lado == m_lado)
        return;
    m_lado = lado;
    Q_EMIT ladoChanged();
    actualizar();
}

void EstadoDeMiniatura::setProporcion(qreal proporcion)
{
    if (proporcion == m_proporcion)
        return;
    m_proporcion = proporcion;
    Q_EMIT proporcionChanged();
    actualizar();
}

void EstadoDeMiniatura::setPedir(bool pedir)
{
    if (pedir == m_pedir)
        return;
    m_pedir = pedir;
    Q_EMIT pedirChanged();
    if (!m_pedir)
        retirar();
    actualizar();
}

void EstadoDeMiniatura::noSeLeyo()
{
    if (!m_fuente || !m_clave || !m_tiene)
        return;
    const bool otraVez = m_fuente->noSeLeyo(*m_clave);
    m_tiene = false;
    // The new file may have the same address as the old one. Emptying it first makes
    // `ponerDireccion` signal again instead of finding nothing changed.
    ponerDireccion({});
    if (otraVez)
        actualizar();
}

void EstadoDeMiniatura::actualizar()
{
    if (!m_fuente || m_entrada.ruta().isEmpty() || m_lado <= 0 || m_proporcion <= 0)
        return;
    // The NAS field stays empty here; the source fills in its own.
    const FuenteDeMiniaturas::Clave clave{{}, m_entrada.ruta(), m_entrada.modificadoMs(), m_entrada.tamano(),
                                          ladoPedido(m_lado, m_proporcion)};
    if (!m_clave || m_clave->ruta != clave.ruta || m_clave->modificadoMs != clave.modificadoMs
        || m_clave->tamano != clave.tamano || m_clave->lado != clave.lado) {
        retirar();
        // Another entry's picture goes at once; a sharper or newer one of the same entry
        // replaces the shown one only once it is there.
        if (m_clave && m_clave->ruta != clave.ruta)
            ponerDireccion({});
        m_clave = clave;
        m_tiene = false;
    }
    if (m_tiene || m_pedido || m_fuente->fallida(clave))
        return;
    if (const std::optional<QUrl> archivo = m_fuente->enDisco(clave)) {
        m_tiene = true;
        ponerDireccion(*archivo);
        return;
    }
    if (!m_pedir)
        return;
    m_pedido = m_fuente->pedir(clave, [this](const QUrl &archivo) {
        m_pedido = 0;
        // An empty address means the request failed, and what is shown stays as it was.
        if (archivo.isEmpty())
            return;
        m_tiene = true;
        ponerDireccion(archivo);
    });
}

void EstadoDeMiniatura::retirar()
{
    // `m_fuente` turns null by itself if the source was destroyed first; there is then nothing to
    // withdraw from.
    if (m_pedido && m_fuente)
        m_fuente->retirar(m_pedido);
    m_pedido = 0;
}

void EstadoDeMiniatura::ponerDireccion(const QUrl &direccion)
{
    if (direccion == m_direccion)
        return;
    m_direccion = direccion;
    Q_EMIT direccionChanged();
}
