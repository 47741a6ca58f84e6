/*
 * Moves the strip's springs one frame at a time. `fotograma` makes room for each place's springs,
 * lets `apuntar` choose targets from the situation, then advances everything. `quietos` tells when
 * motion is over, and `pildora` combines centre, size, opacity and pulse into the rectangle to
 * draw. Targets are set afresh on each frame with a usable strip, so callers change the situation
 * and not the springs.
 */
#include "resortes_de_tira.h"

#include "fisica_dock.h"
#include "geometria_dock.h"
#include "movimiento_dock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double altoTira = 51;

// Every spring of the strip, const or not.
template<typename Tira, typename Hacer>
void cadaResorte(Tira &t, Hacer hacer)
{
    // A spring added to the strip must be listed here, or it will not be advanced, settled or
    // counted by `quietos`.
    for (auto *r : {&t.centroX, &t.anchoPildora, &t.altoPildora, &t.opacidadPildora, &t.pulso, &t.borde, &t.presion})
        hacer(*r);
    for (auto &r : t.escalas)
        hacer(r);
    for (auto &r : t.alzas)
        hacer(r);
}

} // namespace

QRectF SituacionDeTira::lugar(int i) const
{
    const double w = lugares > 0 ? ancho / lugares : 0;
    return QRectF(i * w, 0, w, altoTira);
}


void ResortesDeTira::fotograma(const SituacionDeTira &s, double dt)
{
    // The lists only grow. With fewer places the surplus springs keep their last target and still
    // settle.
    if (escalas.size() < std::size_t(std::max(s.lugares, 0))) {
        // New springs start at rest, at full scale and with no lift.
        escalas.resize(s.lugares, Resorte(1, 0.001));
        alzas.resize(s.lugares, Resorte(0, 0.001));
    }
    // Until the strip has a width and places there is nothing to aim at, and `primero` stays set
    // for the first real layout.
    if (s.ancho > 0 && s.lugares > 0) {
        apuntar(s);
        // The first picture shows everything in place; reduced motion shows every change at once.
        if (primero || s.reducido)
            cadaResorte(*this, [](Resorte &r) { r.saltar(r.objetivo()); });
        primero = false;
    }
    const double paso = std::clamp(dt, 0.0, 0.05);
    cadaResorte(*this, [paso](Resorte &r) { r.avanzar(paso); });
}

void ResortesDeTira::asentar()
{
    cadaResorte(*this, [](Resorte &r) { r.saltar(r.objetivo()); });
}

bool ResortesDeTira::quietos() const
{
    // A pending pulse counts as motion, because its spring may still be at rest until the next
    // frame aims it.
    bool todos = !pulsoPendiente;
    cadaResorte(*this, [&todos](const Resorte &r) { todos = todos && r.quieto(); });
    return todos;
}

void ResortesDeTira::apuntar(const SituacionDeTira &s)
{
    apuntarPildora(s);

    // The pulse rises towards 1 and is turned back once past 0.92, without waiting for the spring
    // to settle at the top.
    if (pulsoPendiente && pulso.valor() > 0.92)
        pulsoPendiente = false;
    if (pulsoPendiente)
        pulso.ir(MovimientoDock::respuesta(), 1);
    else
        pulso.ir(MovimientoDock::enfasis(), 0);

    if (s.arrastrando()) {
        const double d = GeometriaDock::pasadoDeLaPunta(s.lugar(0), s.ancho, *s.dedo);
        // At 0 the side is left as it was, so it still holds the last overshot end while the
        // stretch settles back.
        if (d != 0)
            bordeDesdeIzquierda = d > 0;
        borde.ir(MovimientoDock::respuesta(), s.reducido ? 1 : FisicaDock::gomaBorde(d));
    } else {
        borde.ir(MovimientoDock::asentar(), 1);
    }

    if (s.apretado >= 0 || s.arrastrando())
        presion.ir(MovimientoDock::respuesta(), 1.02);
    else
        presion.ir(MovimientoDock::asentar(), 1);

    // Runs over the current places, not the lists, which may be longer.
    for (int i = 0; i < s.lugares; ++i) {
        // A press shrinks its icon to 0.84; once it becomes a drag the icon returns to 1 and the
        // one under the finger lifts instead.
        if (i == s.apretado && !s.arrastrando())
            escalas[i].ir(MovimientoDock::respuesta(), 0.84);
        else
            escalas[i].ir(MovimientoDock::enfasis(), 1);
        const bool alzado = s.arrastrando() && s.bajoElDedo == i && !s.reducido;
        alzas[i].ir(MovimientoDock::respuesta(), alzado ? 1 : 0);
    }
}

void ResortesDeTira::apuntarPildora(const SituacionDeTira &s)
{
    // Pressing a place that is not the chosen one does not grab the pill.
    const bool agarrada = !s.reducido && (s.arrastrando() || (s.apretado >= 0 && s.apretadoEsElegido));
    QRectF rectangulo;
    if (s.arrastrando())
        rectangulo = GeometriaDock::pildoraArrastrada(s.lugar(0), s.ancho, s.reducido ? 0 : s.velocidad, *s.dedo);
    else if (s.elegido >= 0 && s.elegido < s.lugares)
        rectangulo = GeometriaDock::pildora(agarrada, s.lugar(s.elegido), s.ancho);
    else {
        // With no valid choice only the opacity is aimed, so the pill fades without being sent to
        // another place.
        opacidadPildora.ir(MovimientoDock::respuesta(), 0);
        return;
    }
    // Centre and width follow the finger tightly while grabbed and travel more loosely otherwise;
    // the height uses the tight spring in both cases.
    const DescripcionResorte siguiendo = agarrada ? MovimientoDock::respuesta() : MovimientoDock::enfasis();
    centroX.ir(siguiendo, rectangulo.center().x());
    anchoPildora.ir(siguiendo, rectangulo.width());
    altoPildora.ir(MovimientoDock::respuesta(), rectangulo.height());
    opacidadPildora.ir(MovimientoDock::respuesta(), 1);
}

double ResortesDeTira::opacidad() const
{
    // The spring can overshoot 1 or dip below 0, which is no valid opacity.
    return std::clamp(opacidadPildora.valor(), 0.0, 1.0);
}

QRectF ResortesDeTira::pildora(double ancho) const
{
    const double w = anchoPildora.valor();
    const double h = altoPildora.valor();
    if (opacidad() <= 0.01 || w <= 0 || h <= 0)
        return {};
    const QRectF centrada(centroX.valor() - w / 2, altoTira / 2 - h / 2, w, h);
    const double p = pulso.valor();
    // At a full pulse the pill is 10% wider and 3.5% flatter; `enCarril` then keeps it in the
    // rail.
    return GeometriaDock::enCarril(centrada, QRectF(0, 0, ancho, altoTira), 1 - 0.035 * p, 1 + 0.1 * p);
}
