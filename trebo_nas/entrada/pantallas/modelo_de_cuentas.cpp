/*
 * Shows the stored accounts as a flat list. The rows are a copy of the session's list, taken again
 * at each `cambio` of the session, while the active account and the stored sessions are asked for
 * whenever a row is read. Taps and sign-out go to the session as coroutines that nobody waits for,
 * so a failed switch comes back as `mensaje` and a failed sign-out only as a debug line.
 */
#include "entrada/pantallas/modelo_de_cuentas.h"

#include "entrada/pantallas/selector_de_cuentas.h"
#include "entrada/pantallas/registro_pantallas.h"
#include "entrada/sesion_nas.h"

namespace {

// Catches the failure here because `salir` drops the task, and nobody else would receive it.
QCoro::Task<> salirSinFallar(QPointer<SesionNas> sesion)
{
    try {
        if (sesion)
            co_await sesion->salir();
    } catch (const std::exception &error) {
        qCDebug(registroPantallas) << "Docs: no se pudo:" << error.what();
    }
}

} // namespace

void ModeloDeCuentas::ponerSesion(SesionNas *sesion)
{
    if (m_sesion == sesion)
        return;
    // Without this, changes of the old session would go on resetting the list.
    if (m_sesion)
        disconnect(m_sesion, nullptr, this, nullptr);
    m_sesion = sesion;
    if (m_sesion)
        connect(m_sesion, &SesionNas::cambio, this, &ModeloDeCuentas::rehacer);
    rehacer();
    Q_EMIT sesionChanged();
}

void ModeloDeCuentas::rehacer()
{
    // The list is replaced between begin and end, so views drop their old indexes before the row
    // count changes.
    beginResetModel();
    m_cuentas = m_sesion ? m_sesion->cuentas()->lista() : QList<CuentaNas>();
    endResetModel();
    Q_EMIT cambio();
}

QString ModeloDeCuentas::personaActiva() const
{
    if (!m_sesion || !m_sesion->persona())
        return {};
    const PersonaNas &persona = *m_sesion->persona();
    return persona.nombre.isEmpty() ? persona.usuario : persona.nombre;
}

QString ModeloDeCuentas::nasActivo() const
{
    if (!m_sesion)
        return {};
    // The active account's own name comes first; without one, the name is made from the server,
    // with an empty text when there is none.
    if (const std::optional<CuentaNas> activa = m_sesion->cuentas()->activa())
        return activa->nombreDelNas();
    return CuentaNas::nombrePorDefecto(m_sesion->servidor().value_or(QString()));
}

void ModeloDeCuentas::salir()
{
    salirSinFallar(m_sesion);
}

int ModeloDeCuentas::rowCount(const QModelIndex &padre) const
{
    // A valid parent is a row, and rows have no children.
    return padre.isValid() ? 0 : int(m_cuentas.size());
}

QVariant ModeloDeCuentas::data(const QModelIndex &indice, int papel) const
{
    // The copied rows can outlive the session, which is held by a QPointer, so it is checked
    // before being asked.
    if (!indice.isValid() || indice.row() >= m_cuentas.size() || !m_sesion)
        return {};
    const CuentaNas &una = m_cuentas.at(indice.row());
    const std::optional<CuentaNas> laActiva = m_sesion->cuentas()->activa();
    const bool esActiva = laActiva && laActiva->id() == una.id();
    const bool tieneSesion = m_sesion->cuentas()->tieneSesion(una);
    switch (Papel(papel)) {
    case cuenta:
        return QVariant::fromValue(una);
    case nombre:
        return SelectorDeCuentas::nombreDe(una);
    case nas:
        return una.nombreDelNas();
    case inicial:
        return SelectorDeCuentas::inicialDe(una);
    case activa:
        return esActiva;
    case conSesion:
        return tieneSesion;
    case aviso:
        return esActiva || tieneSesion ? QString() : SelectorDeCuentas::textoEntrarDeNuevo();
    }
    return {};
}

QHash<int, QByteArray> ModeloDeCuentas::roleNames() const
{
    return {
        {cuenta, "cuenta"}, {nombre, "nombre"},       {nas, "nas"},   {inicial, "inicial"},
        {activa, "activa"}, {conSesion, "conSesion"}, {aviso, "aviso"},
    };
}

void ModeloDeCuentas::tocar(int fila)
{
    tocarAhora(fila);
}

QCoro::Task<> ModeloDeCuentas::tocarAhora(int fila)
{
    if (!m_sesion || fila < 0 || fila >= m_cuentas.size())
        co_return;
    // A copy, since a change during the wait can replace `m_cuentas` and leave a reference
    // dangling.
    const CuentaNas elegida = m_cuentas.at(fila);
    const std::optional<CuentaNas> laActiva = m_sesion->cuentas()->activa();
    if (laActiva && laActiva->id() == elegida.id())
        co_return;
    // The model can be destroyed during the wait; `yo` is then null and nothing is emitted.
    QPointer<ModeloDeCuentas> yo(this);
    const std::optional<QString> texto = co_await SelectorDeCuentas::cambiarDeCuenta(m_sesion, elegida);
    if (yo && texto)
        Q_EMIT mensaje(*texto);
}
