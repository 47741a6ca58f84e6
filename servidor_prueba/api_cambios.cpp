/*
 * Serves the POST requests that delete, undo, move or copy, rename and create folders on the
 * volume. The handlers take their paths through an Alcance built for the person asking, check
 * first, change the disk next and record last. What anotar records is a movement, a list of steps
 * whose id goes back in the answer and is what deshacer later takes. A step with an empty `antes`
 * created something; one with `enPapelera` set has its `ahora` relative to the bin, otherwise both
 * are volume paths.
 */
#include "servidor_prueba/api_cambios.h"

#include "servidor_prueba/alcance.h"
#include "servidor_prueba/nucleo.h"
#include "servidor_prueba/pedido.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <cerrno>
#include <cstdio>

namespace prueba {

namespace {
constexpr qsizetype maximoDeRutas = 1000;
constexpr qsizetype movimientosGuardados = 500;

QString s(const char *texto) { return QString::fromLatin1(texto); }

QStringList rutasPedidas(const QJsonObject &cuerpo)
{
    const QStringList rutas = Pedido::textos(cuerpo, "rutas");
    // An empty list and one of more than 1000 paths get the same answer, before any path is looked
    // at.
    if (rutas.isEmpty() || rutas.size() > maximoDeRutas)
        fallar(400, "falta_dato", {{s("campo"), s("rutas")}});
    return rutas;
}

QJsonObject hecho(const QStringList &rutas, int movimiento)
{
    return {{s("rutas"), QJsonArray::fromStringList(rutas)}, {s("movimiento"), movimiento}};
}
} // namespace

void ApiCambios::registrar(QList<RutaApi> &rutas)
{
    auto agregar = [&](const char *camino, void (ApiCambios::*f)(Pedido &)) {
        // The lambda keeps `this`, so this object must outlive the list of routes.
        rutas.append({"POST", patronExacto(camino), Permiso::sesion, [this, f](Pedido &p) { (this->*f)(p); }});
    };
    agregar("/api/docs/eliminar", &ApiCambios::eliminar);
    agregar("/api/docs/deshacer", &ApiCambios::deshacer);
    agregar("/api/docs/mover", &ApiCambios::mover);
    agregar("/api/docs/renombrar", &ApiCambios::renombrar);
    agregar("/api/docs/carpeta-nueva", &ApiCambios::carpetaNueva);
}

// An `id` of 0 asks for a new one; eliminar passes its own because it has already named a bin
// folder after it.
int ApiCambios::anotar(const Persona &persona, QList<Paso> pasos, int id)
{
    if (id == 0)
        id = n.estado.idNuevo();
    n.estado.movimientos.append({id, persona.id, std::move(pasos)});
    // The oldest movements go first: the 501st pushes out the first, which can then no longer be
    // undone.
    while (n.estado.movimientos.size() > movimientosGuardados)
        n.estado.movimientos.removeFirst();
    n.guardar();
    return id;
}

// POSIX rename replaces an existing file without asking, so callers make sure beforehand that the
// target is free.
void ApiCambios::moverEnDisco(const QString &de, const QString &a)
{
    if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(a).constData()) == 0)
        return;
    // A rename cannot cross file systems, and that case gets its own answer.
    if (errno == EXDEV)
        fallar(409, "otro_disco");
    fallar(500, "error_interno");
}

void ApiCambios::eliminar(Pedido &p)
{
    const QStringList pedidas = rutasPedidas(p.cuerpo());
    const Alcance alcance(n, *p.persona);
    QList<Alcance::Ubicada> elegidas;
    // Every path is resolved before anything moves, so one bad path refuses the whole request with
    // the disk untouched.
    for (const QString &r : pedidas) {
        const Alcance::Ubicada u = alcance.ubicarExistente(r);
        Alcance::exigirCambiable(u);
        elegidas.append(u);
    }
    // What lies inside another chosen folder goes to the bin with it.
    std::sort(elegidas.begin(), elegidas.end(),
              [](const auto &a, const auto &b) { return a.ruta.piezas().size() < b.ruta.piezas().size(); });
    QList<Alcance::Ubicada> raices;
    for (const auto &u : elegidas) {
        // Sorting by depth puts a folder in `raices` before its contents are tested. With A/B/c
        // and A/B chosen, A/B is kept first and A/B/c is then dropped; moving both would fail, as
        // c would be gone already.
        if (std::none_of(raices.cbegin(), raices.cend(), [&](const auto &r) { return u.ruta.dentroDe(r.ruta); }))
            raices.append(u);
    }
    const int id = n.estado.idNuevo();
    const QString carpeta = QString::number(id);
    QDir(n.volumen.papelera()).mkpath(carpeta);
    QList<Paso> pasos;
    QStringList hechas;
    for (const auto &u : raices) {
        // Entries are named by step index, not by their own name: two roots in movement 7 become
        // 7/0 and 7/1, so files of the same name from different folders do not clash.
        const QString enPapelera = carpeta + QLatin1Char('/') + QString::number(pasos.size());
        try {
            moverEnDisco(n.volumen.enDisco(u.ruta), n.volumen.papelera() + QLatin1Char('/') + enPapelera);
        } catch (const ErrorPedido &) {
            // Plain rename is used here because moverEnDisco could throw again and hide the first
            // error. Nothing has been recorded yet, so no movement needs removing.
            for (const Paso &hecho : pasos) // put back what already went
                std::rename(QFile::encodeName(n.volumen.papelera() + QLatin1Char('/') + hecho.ahora).constData(),
                            QFile::encodeName(n.volumen.enDisco(*RutaNas::desde(hecho.antes))).constData());
            throw;
        }
        pasos.append({u.ruta.texto(), enPapelera, true});
        hechas.append(u.ruta.texto());
    }
    p.json(hecho(hechas, anotar(*p.persona, pasos, id)));
}

void ApiCambios::deshacer(Pedido &p)
{
    // The upper bound is the largest int, so the cast loses nothing.
    const int id = int(Pedido::entero(p.cuerpo(), "movimiento", 1, 2147483647));
    // Another person's movement is answered just like one that does not exist.
    const auto it = std::find_if(n.estado.movimientos.cbegin(), n.estado.movimientos.cend(),
                                 [&](const Movimiento &m) { return m.id == id && m.persona == p.persona->id; });
    if (it == n.estado.movimientos.cend())
        fallar(404, "no_existe");
    const Movimiento movimiento = *it;
    // Rights are those of now, not of when the change was made: a place lost since then refuses
    // the undo.
    const Alcance alcance(n, *p.persona);

    // First every check, then every change: an undo that cannot be done changes nothing.
    struct Accion { QString de, a; };
    QList<Accion> acciones;
    QStringList vueltas;
    // Steps are undone last to first, the reverse of how they were made.
    for (qsizetype i = movimiento.pasos.size() - 1; i >= 0; --i) {
        const Paso &paso = movimiento.pasos.at(i);
        if (paso.antes.isEmpty()) {
            const Alcance::Ubicada u = alcance.ubicar(paso.ahora);
            Alcance::exigirEscritura(u);
            // What was copied or created goes to the bin rather than being erased, and is passed
            // over if it is already gone. Step 0 of movement 7 becomes "7-0", beside the folder
            // "7" and not in it, so the rmdir below is not held up.
            if (n.volumen.existe(u.ruta))
                acciones.append({n.volumen.enDisco(u.ruta),
                                 n.volumen.papelera() + QStringLiteral("/%1-%2").arg(id).arg(i)});
            continue;
        }
        QString origen = n.volumen.papelera() + QLatin1Char('/') + paso.ahora;
        if (!paso.enPapelera)
            origen = n.volumen.enDisco(alcance.ubicarExistente(paso.ahora).ruta);
        if (!QFileInfo::exists(origen))
            fallar(404, "no_existe");
        const Alcance::Ubicada destino = alcance.ubicar(paso.antes);
        Alcance::exigirEscritura(destino);
        // Something new may have taken the old name since; it is not overwritten.
        if (n.volumen.existe(destino.ruta))
            fallar(409, "ya_existe");
        acciones.append({origen, n.volumen.enDisco(destino.ruta)});
        vueltas.append(paso.antes);
    }
    for (const Accion &a : acciones) {
        // The folder it came from may have disappeared in the meantime.
        QDir().mkpath(QFileInfo(a.a).absolutePath());
        moverEnDisco(a.de, a.a);
    }
    QDir(n.volumen.papelera()).rmdir(QString::number(id)); // only when nothing is left in it
    // Forgetting the movement keeps it from being undone twice. The undo itself is not recorded.
    n.estado.movimientos.removeIf([&](const Movimiento &m) { return m.id == id; });
    n.guardar();
    p.json(QJsonObject{{s("movimiento"), id}, {s("rutas"), QJsonArray::fromStringList(vueltas)}});
}

void ApiCambios::mover(Pedido &p)
{
    const QJsonObject cuerpo = p.cuerpo();
    const QStringList pedidas = rutasPedidas(cuerpo);
    const QString destinoPedido = Pedido::texto(cuerpo, "destino");
    const bool copiar = Pedido::booleano(cuerpo, "copiar");
    const Alcance alcance(n, *p.persona);
    const Alcance::Ubicada destino = alcance.ubicarCarpeta(destinoPedido);
    Alcance::exigirEscritura(destino);

    QList<std::pair<RutaNas, RutaNas>> planes; // (from, to)
    qint64 necesario = 0;
    for (const QString &r : pedidas) {
        const Alcance::Ubicada u = alcance.ubicarExistente(r);
        // Copying leaves the source as it is, so read-only places and place roots can be copied
        // but not moved.
        if (!copiar)
            Alcance::exigirCambiable(u);
        if (destino.ruta.dentroDe(u.ruta))
            fallar(400, "ruta_invalida"); // a folder cannot go inside itself
        const RutaNas objetivo = destino.ruta.hija(u.ruta.nombre());
        // Nothing is on the disk yet, so targets are also compared with earlier plans: A/x and B/x
        // would both become x in the destination.
        if (n.volumen.existe(objetivo) || std::any_of(planes.cbegin(), planes.cend(),
                                                      [&](const auto &pl) { return pl.second == objetivo; }))
            fallar(409, "ya_existe");
        if (copiar) // a link that was chosen itself is copied as what it points to (inside the place)
            necesario += Volumen::tamanoDe(QFileInfo(n.volumen.enDisco(u.ruta)).canonicalFilePath());
        planes.append({u.ruta, objetivo});
    }
    // Gives the same answer as a rename across disks, but before anything has moved.
    if (!copiar && n.fallas.otroDisco())
        fallar(409, "otro_disco");
    if (copiar && necesario > n.espacioLibre())
        fallar(507, "sin_espacio");

    QList<Paso> pasos;
    QStringList hechas;
    for (const auto &[de, a] : planes) {
        const QString enDisco = n.volumen.enDisco(a);
        if (copiar) {
            // The canonical path resolves links, matching what was measured for `necesario`.
            if (!Volumen::copiar(QFileInfo(n.volumen.enDisco(de)).canonicalFilePath(), enDisco)) {
                // A copy that cannot finish leaves nothing behind.
                for (const QString &copia : hechas + QStringList{a.texto()}) {
                    const QString x = n.volumen.enDisco(*RutaNas::desde(copia));
                    if (QFileInfo(x).isDir())
                        QDir(x).removeRecursively();
                    else
                        QFile::remove(x);
                }
                fallar(507, "sin_espacio");
            }
            // The empty origin tells deshacer to take the copy away instead of moving it back.
            pasos.append({QString(), a.texto(), false});
        } else {
            moverEnDisco(n.volumen.enDisco(de), enDisco);
            pasos.append({de.texto(), a.texto(), false});
        }
        hechas.append(a.texto());
    }
    p.json(hecho(hechas, anotar(*p.persona, pasos)));
}

void ApiCambios::renombrar(Pedido &p)
{
    const QJsonObject cuerpo = p.cuerpo();
    const QString ruta = Pedido::texto(cuerpo, "ruta");
    const QString nombre = Pedido::texto(cuerpo, "nombre");
    const Alcance::Ubicada u = Alcance(n, *p.persona).ubicarExistente(ruta);
    Alcance::exigirCambiable(u);
    if (!RutaNas::nombreValido(nombre))
        fallar(400, "ruta_invalida");
    const RutaNas objetivo = u.ruta.padre().hija(nombre);
    // This must come before the existence check, which would find the item itself and answer 409.
    // Nothing changed, so the answer carries no movement.
    if (objetivo == u.ruta) {
        p.json(QJsonObject{{s("ruta"), u.ruta.texto()}});
        return;
    }
    if (n.volumen.existe(objetivo))
        fallar(409, "ya_existe");
    moverEnDisco(n.volumen.enDisco(u.ruta), n.volumen.enDisco(objetivo));
    const int id = anotar(*p.persona, {{u.ruta.texto(), objetivo.texto(), false}});
    p.json(QJsonObject{{s("ruta"), objetivo.texto()}, {s("movimiento"), id}});
}

void ApiCambios::carpetaNueva(Pedido &p)
{
    const QJsonObject cuerpo = p.cuerpo();
    const QString ruta = Pedido::texto(cuerpo, "ruta");
    const QString nombre = Pedido::texto(cuerpo, "nombre");
    const Alcance::Ubicada padre = Alcance(n, *p.persona).ubicarCarpeta(ruta);
    Alcance::exigirEscritura(padre);
    if (!RutaNas::nombreValido(nombre))
        fallar(400, "ruta_invalida");
    const RutaNas objetivo = padre.ruta.hija(nombre);
    if (n.volumen.existe(objetivo))
        fallar(409, "ya_existe");
    // mkdir makes a single level, which is enough because ubicarCarpeta has confirmed the parent.
    if (!QDir().mkdir(n.volumen.enDisco(objetivo)))
        fallar(500, "error_interno");
    // Recorded as created, so an undo sends the folder to the bin with whatever was put in it
    // since.
    const int id = anotar(*p.persona, {{QString(), objetivo.texto(), false}});
    p.json(QJsonObject{{s("ruta"), objetivo.texto()}, {s("movimiento"), id}});
}

} // namespace prueba
