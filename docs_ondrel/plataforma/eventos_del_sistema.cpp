/*
 * Turns two Qt sources into calls on the base class: application state goes to ponerAlFrente,
 * network changes to avisarCambioDeRed. All the wiring is done once, in the constructor.
 */
#include "eventos_del_sistema.h"

#include "docs_ondrel/plataforma/registro_plataforma.h"

#include <QGuiApplication>
#include <QNetworkInformation>

EventosDelSistema::EventosDelSistema(QObject *parent)
    : EventosDePlataforma(parent)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // The signal below reports later changes only, so the present state is passed on first.
        ponerAlFrente(QGuiApplication::applicationState() == Qt::ApplicationActive);
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState estado) { ponerAlFrente(estado == Qt::ApplicationActive); });
    }

    // instance() is null until a backend is loaded, so it is used only after success.
    if (QNetworkInformation::loadDefaultBackend()) {
        auto *red = QNetworkInformation::instance();
        connect(red, &QNetworkInformation::reachabilityChanged, this, &EventosDePlataforma::avisarCambioDeRed);
        connect(red, &QNetworkInformation::transportMediumChanged, this, &EventosDePlataforma::avisarCambioDeRed);
    } else {
        qCDebug(registroPlataforma) << "sin aviso de cambios de red: no hay backend de QNetworkInformation";
    }
}
