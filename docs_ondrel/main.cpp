#include "docs_ondrel/main.h"

#include "docs_ondrel/api/cliente_nas_docs.h"
#include "docs_ondrel/plataforma/eventos_del_sistema.h"
#include "docs_ondrel/registro_sin_fichas.h"
#include "docs_ondrel/servicios/cache_de_miniaturas.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "entrada/llave/ventana_del_sistema.h"
#include "entrada/sesion_nas.h"
#include "l10n/idiomas.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

namespace docs {

namespace {

std::unique_ptr<ClienteNas> clienteDocs(OpcionesCliente opciones)
{
    return std::make_unique<ClienteNasDocs>(std::move(opciones));
}

// The start-up runs on its own; its failures already end in the signed-out state.
QCoro::Task<> arrancarSinEsperar(QPointer<SesionNas> sesion)
{
    if (sesion)
        co_await sesion->arrancar();
}

} // namespace

void prepararAntesDeLaAplicacion()
{
    // The preferences store is found by these names; docs-cli uses the same ones to share it.
    QCoreApplication::setOrganizationName(QStringLiteral("Ondrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Docs"));
}

QQuickWindow *abrir(QQmlApplicationEngine &motor, const QStringList &argumentos)
{
    Q_UNUSED(argumentos)
    guardarElRegistro();
    idiomas::instalar(idiomas::elegir(QLocale::system().uiLanguages()));

    // Both live as long as the engine, that is, as long as the program.
    Preferencias *preferencias = Preferencias::cargar().release();
    preferencias->setParent(&motor);
    auto *eventos = new EventosDelSistema;
    OpcionesSesion opciones;
    opciones.fabrica = clienteDocs;
    opciones.eventos = eventos;
    auto *sesion = new SesionNas(std::move(opciones), &motor);
    // The session's child from now on: it goes after the accounts that listen to it.
    eventos->setParent(sesion);
    QObject::connect(sesion->cuentas(), &CuentasNas::quitada, sesion,
                     [](const CuentaNas &cuenta) { CacheDeMiniaturas::borrarDeCuenta(cuenta.id()); });

    // Qt 6.4 does not look in the resource tree our modules are compiled into.
    motor.addImportPath(QStringLiteral("qrc:/qt/qml"));
    motor.setInitialProperties({
        {QStringLiteral("sesion"), QVariant::fromValue(sesion)},
        {QStringLiteral("preferencias"), QVariant::fromValue(preferencias)},
    });
    motor.load(QUrl(QStringLiteral("qrc:/qt/qml/DocsOndrel/AppDocs.qml")));
    const auto raices = motor.rootObjects();
    auto *ventana = raices.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(raices.constFirst());
    if (!ventana)
        return nullptr;
    // The origin is the window's outer corner, title bar included: QML's x and y place the content,
    // which on Windows would leave the title bar and its buttons above the top of the screen.
    ventana->setFramePosition(ventana->position());
    arrancarSinEsperar(sesion);
    return ventana;
}

void recibirVuelta(const QUrl &direccion)
{
    ventanaDelSistema::recibir(direccion);
}

}
