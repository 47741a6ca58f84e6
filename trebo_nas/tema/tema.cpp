#include "tema/tema.h"

#include "tema/ajustes_del_sistema.h"
#include "tema/fuentes.h"
#include "tema/movimiento.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJSEngine>

namespace {

// The typefaces and the palette must be in place before the first control is made: controls take
// the application's font only when they are created.
void alArrancar()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        fuentes::instalar();
        Tema::instancia();
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(alArrancar)

Tema::Tema()
    : QObject(QCoreApplication::instance())
    , m_app(temaDeLaApp(false))
    , m_vidrio(AspectoDeVidrio::de(m_app.grises))
{
    m_cambio.setDuration(200);
    m_cambio.setEasingCurve(QEasingCurve::Linear);
    connect(&m_cambio, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &valor) { mostrar(valor.toReal()); });
    connect(AjustesDelSistema::instancia(), &AjustesDelSistema::cambiaron, this,
            &Tema::sistemaOscuroChanged);
    QGuiApplication::setPalette(paletaDe(m_app));
}

Tema *Tema::instancia()
{
    static Tema *unico = new Tema;
    return unico;
}

Tema *Tema::create(QQmlEngine *, QJSEngine *)
{
    Tema *t = instancia();
    // Controls that the app's style leaves to the Basic style read the application palette, which
    // they take only from the first change after the controls module starts: give it again.
    QGuiApplication::setPalette(paletaDe(t->m_app));
    QJSEngine::setObjectOwnership(t, QJSEngine::CppOwnership);
    return t;
}

bool Tema::sistemaOscuro() const
{
    return AjustesDelSistema::instancia()->oscuro();
}

void Tema::setOscuro(bool oscuro)
{
    if (oscuro == m_oscuro)
        return;
    m_oscuro = oscuro;
    m_cambio.stop();
    const qreal destino = oscuro ? 1 : 0;
    if (Movimiento::instancia()->reducido()) {
        mostrar(destino);
    } else {
        m_cambio.setStartValue(m_mezcla);
        m_cambio.setEndValue(destino);
        m_cambio.start();
    }
    Q_EMIT oscuroChanged();
}

void Tema::mostrar(qreal haciaOscuro)
{
    m_mezcla = haciaOscuro;
    if (haciaOscuro <= 0)
        m_app = temaDeLaApp(false);
    else if (haciaOscuro >= 1)
        m_app = temaDeLaApp(true);
    else
        m_app = temaDeLaApp(Grises::entre(Grises::claroDe(), Grises::oscuroDe(), haciaOscuro));
    m_vidrio = AspectoDeVidrio::de(m_app.grises);
    QGuiApplication::setPalette(paletaDe(m_app));
    Q_EMIT appChanged();
}
