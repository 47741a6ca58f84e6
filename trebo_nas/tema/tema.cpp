/*
 * Holds the current theme and animates it between light and dark. `setOscuro` moves a blend value
 * from 0 (light) to 1 (dark) or back, and `mostrar` rebuilds the app theme and the glass look from
 * it at each step.
 */
#include "tema/tema.h"

#include "tema/ajustes_del_sistema.h"
#include "tema/movimiento.h"

#include <QCoreApplication>
#include <QJSEngine>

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
}

Tema *Tema::instancia()
{
    static Tema *unico = new Tema;
    return unico;
}

Tema *Tema::create(QQmlEngine *, QJSEngine *)
{
    Tema *t = instancia();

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
    // Stopped first so that a running animation cannot overwrite the jump made under reduced
    // motion.
    m_cambio.stop();
    const qreal destino = oscuro ? 1 : 0;
    if (Movimiento::instancia()->reducido()) {
        mostrar(destino);
    } else {
        // Starts from what is shown now: a reversal at 0.3 runs from 0.3 back to 0, without a
        // jump.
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
    // Updated before the signal, because `appChanged` also announces `vidrio`.
    m_vidrio = AspectoDeVidrio::de(m_app.grises);
    Q_EMIT appChanged();
}
