/*
 * Keeps the fields of the form for a new person, checks them and sends them to the server. While
 * m_ocupado is set, agregar does nothing, so one form has at most one request on its way. A
 * problem found here or reported by the server ends up in m_error, and success is announced with
 * agregada.
 */
#include "docs_ondrel/pantallas/ajustes/nueva_persona.h"

#include "docs_ondrel/pantallas/ajustes/registros_en_qml.h"
#include "docs_ondrel/pantallas/texto_de_error_de_casa.h"
#include "tema/vibracion.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

void NuevaPersona::ponerAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceChanged();
}

void NuevaPersona::editar(QString &campo, const QString &valor)
{
    if (campo == valor)
        return;
    campo = valor;
    // An error speaks of the values that were sent or checked, so editing a field takes it away.
    m_error.clear();
    Q_EMIT cambio();
}

void NuevaPersona::ponerNombre(const QString &nombre) { editar(m_nombre, nombre); }
void NuevaPersona::ponerCorreo(const QString &correo) { editar(m_correo, correo); }
void NuevaPersona::ponerClave(const QString &clave) { editar(m_clave, clave); }

void NuevaPersona::ponerRol(const QString &rol)
{
    if (m_rol == rol)
        return;
    m_rol = rol;
    Q_EMIT cambio();
}

bool NuevaPersona::pareceCorreo(const QString &texto)
{
    static const QRegularExpression forma(uR"(^[^@\s/\\]+@[^@\s/\\]+\.[^@\s/\\]+$)"_s);
    return forma.match(texto.trimmed()).hasMatch();
}

bool NuevaPersona::claveSuficiente(const QString &clave)
{
    // Counts code points, not UTF-16 units: four emoji can take 8 units in a QString but count as
    // 4.
    return clave.toUcs4().size() >= largoMinimoDeClave;
}

QString NuevaPersona::faltante() const
{
    if (!pareceCorreo(m_correo))
        return tr("That email isn't valid");
    if (!claveSuficiente(m_clave))
        return tr("At least 8 characters");
    if (m_nombre.trimmed().isEmpty())
        return tr("That didn't work. Try again in a moment.");
    return {};
}

void NuevaPersona::agregar()
{
    if (m_ocupado || !m_alcance)
        return;
    // Also clears an earlier error when nothing is missing.
    m_error = faltante();
    if (!m_error.isEmpty()) {
        Q_EMIT cambio();
        return;
    }
    m_ocupado = true;
    Q_EMIT cambio();
    // The password goes exactly as typed, spaces included, while the name and the email are
    // trimmed and the email is put in lower case.
    enviar(m_alcance->casa(), m_lista, m_nombre.trimmed(), m_correo.trimmed().toLower(), m_clave, m_rol);
}

QCoro::Task<> NuevaPersona::enviar(ClienteCasa casa, QPointer<ListaDePersonas> lista, QString nombre,
                                   QString usuario, QString clave, QString rol)
{
    QPointer<NuevaPersona> yo(this);
    std::exception_ptr fallo;
    PersonaNas nueva;
    try {
        nueva = co_await casa.agregarPersona(nombre, usuario, clave, rol);
    } catch (...) {
        fallo = std::current_exception();
    }
    if (!fallo)
        Vibracion::instancia()->confirmado();
    // Whatever the answer, the list shows what the server has now: a person added while the
    // sheet was being closed is listed, so nobody adds them twice.
    if (lista)
        lista->recargar();
    if (!yo)
        co_return;
    m_ocupado = false;
    if (fallo)
        m_error = textoDeErrorDeCasa(fallo);
    Q_EMIT cambio();
    if (!fallo)
        Q_EMIT agregada(RegistrosEnQml::persona(nueva));
}
