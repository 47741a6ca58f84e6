#include "fallas_al_azar.h"

using namespace Qt::StringLiterals;

namespace {

// Every path of the documents service the soak uses, and the session calls around them.
const QStringList rutasConSesion{
    u"/api/docs/subida"_s, u"/api/docs/archivo"_s, u"/api/docs/carpeta"_s, u"/api/docs/mover"_s,
    u"/api/docs/eliminar"_s, u"/api/docs/deshacer"_s, u"/api/docs/lugares"_s, u"/api/yo"_s,
};

const QString nasPropio = u"nas-demo"_s;
const QString nasAjeno = u"nas-de-otra-casa"_s;

} // namespace

FallasAlAzar::FallasAlAzar(quint32 semilla) : m_azar(semilla) {}

bool FallasAlAzar::arrancar()
{
    return m_raiz.isValid() && reiniciar(nasPropio);
}

void FallasAlAzar::parar()
{
    if (m_servidor)
        m_servidor->parar();
}

bool FallasAlAzar::reiniciar(const QString &nas)
{
    if (m_servidor)
        m_servidor->parar();
    m_servidor.reset();
    prueba::OpcionesServidor opciones;
    opciones.raiz = m_raiz.path();
    opciones.demo = true;
    opciones.puerto = m_puerto;
    opciones.nas = nas;
    opciones.iteracionesClave = 1000;
    m_servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
    if (!m_servidor->arrancar())
        return false;
    m_puerto = m_servidor->puerto();
    return true;
}

void FallasAlAzar::revisarAjeno()
{
    // The server was started fresh as another NAS: whatever it saw, it saw in this window.
    for (const QString &ruta : rutasConSesion) {
        const auto encabezados = m_servidor->ultimosEncabezados(ruta);
        if (encabezados.contains(u"authorization"_s))
            m_faltas.append(u"a token reached another NAS on "_s + ruta);
    }
}

void FallasAlAzar::calmar()
{
    if (m_ajeno) {
        revisarAjeno();
        m_ajeno = false;
        ++m_reinicios;
        reiniciar(nasPropio);
    }
    m_servidor->limpiarFallas();
}

void FallasAlAzar::cambiar()
{
    calmar();
    const QString ruta = rutasConSesion.at(int(m_azar.bounded(4)));
    const QString html = u"<html><body><h1>502 Bad Gateway</h1></body></html>"_s;
    switch (m_azar.bounded(10)) {
    case 0: // past the client's time limits
        m_servidor->demora(int(m_azar.bounded(1500, 5000)), ruta);
        break;
    case 1: // the request arrives and waits; it is served when the next change lets it go
        m_servidor->colgarEn(ruta);
        break;
    case 2:
        m_servidor->forzarEstado(ruta, 502, html);
        break;
    case 3:
        m_servidor->forzarEstado(ruta, 401, u"<html>401</html>"_s);
        break;
    case 4:
        m_servidor->vencerAccesos();
        break;
    case 5:
        ++m_reinicios;
        reiniciar(nasPropio);
        break;
    case 6:
        m_servidor->parar();
        if (m_verCaida)
            m_verCaida();
        m_ajeno = true;
        reiniciar(nasAjeno);
        break;
    default: // calm, most of the time
        return;
    }
    ++m_inyectadas;
}
