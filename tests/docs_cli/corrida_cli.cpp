/*
 * Runs docs-cli inside the test process and collects how it ended. A test's service name and
 * preferences file become the run's storage, the arguments go through ejecutarCli, and the exit
 * code and both output texts come back in a Corrida. Clean-up deletes the secrets stored under the
 * same service name.
 */
#include "corrida_cli.h"

#include "flujos_de_prueba.h"

#include "docs_cli.h"

#include "docs_ondrel/servicios/preferencias.h"
#include "entrada/almacen_plataforma.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>

using namespace Qt::StringLiterals;

ContextoCli::Entorno EntornoDePrueba::entorno() const
{
    // The lambda holds its own copy of the path, so it stays usable after this EntornoDePrueba is
    // gone.
    const QString archivo = preferencias;
    return {std::make_shared<AlmacenPlataforma>(servicio), [archivo] {
                return std::make_unique<Preferencias>(std::make_unique<QSettings>(archivo, QSettings::IniFormat));
            }};
}

Corrida EntornoDePrueba::correrEn(Terminal &terminal, const FlujosDePrueba &flujos, const QStringList &argumentos) const
{
    Corrida corrida;
    corrida.codigo = QCoro::waitFor(ejecutarCli(argumentos, terminal, entorno()));
    corrida.salida = flujos.textoDeSalida();
    corrida.errores = flujos.textoDeErrores();
    return corrida;
}

void EntornoDePrueba::borrarCuentas() const
{
    AlmacenPlataforma almacen(servicio);
    const auto cuentas = QCoro::waitFor(almacen.leer(u"docs.cuentas"_s));
    // The ids must be read before docs.cuentas is deleted, since they name the per-account keys. A
    // missing or unreadable list gives an empty array, and then just the fixed keys are deleted.
    const QJsonArray lista = QJsonDocument::fromJson(cuentas.value_or(QString()).toUtf8()).object().value(u"lista"_s).toArray();
    QStringList claves{u"docs.cuentas"_s, u"docs.servidor"_s, u"docs.cuenta_anterior"_s, u"docs.aparato"_s,
                       u"docs.secreto_de_renovacion"_s};
    for (const QJsonValue &cuenta : lista)
        for (const QString &base : {u"docs.renovacion@"_s, u"docs.direcciones@"_s})
            claves.append(base + cuenta.toObject().value(u"id"_s).toString());
    for (const QString &clave : claves)
        QCoro::waitFor(almacen.borrar(clave));
}

bool hayServicioSecreto()
{
    const auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()
           && bus.interface()->isServiceRegistered(u"org.freedesktop.secrets"_s).value();
}
