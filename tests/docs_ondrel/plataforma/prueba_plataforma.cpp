// The platform services of the desktop app, as the app's library chooses and feeds them.
#include "docs_ondrel/plataforma/eventos_del_sistema.h"
#include "docs_ondrel/plataforma/plataforma_del_sistema.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

class PruebaPlataforma : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eventosDelSistema();
    void todosLosServicios();
};

void PruebaPlataforma::eventosDelSistema()
{
    EventosDelSistema eventos;
    QSignalSpy vueltas(&eventos, &EventosDePlataforma::alVolverAlFrente);
    // The initial value must agree with what Qt reports, since a test run may start with the
    // application active or not.
    QCOMPARE(eventos.alFrente(), QGuiApplication::applicationState() == Qt::ApplicationActive);
    // Emitting the signal by hand drives the listener without a real window gaining or losing
    // focus.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!eventos.alFrente());
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(eventos.alFrente());
    // Active again while already active is not a return.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // The three emissions, Inactive, Active, Active, give one return: only the second moves from
    // not active to active.
    QCOMPARE(vueltas.count(), 1);
}

void PruebaPlataforma::todosLosServicios()
{
    const PlataformaDocs plataforma = plataformaDelSistema();
    // Only the presence of each service is checked; none is called, so no dialog opens.
    QVERIFY(plataforma.dialogoGuardar);
    QVERIFY(plataforma.selector);
    QVERIFY(plataforma.temporal);
    QVERIFY(plataforma.compartidor);
    QVERIFY(plataforma.lanzador);
}

QTEST_MAIN(PruebaPlataforma)
#include "prueba_plataforma.moc"
