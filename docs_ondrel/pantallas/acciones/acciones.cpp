/*
 * Runs what a person does to entries as coroutines. The calls made from QML start the matching
 * `Ahora` coroutine and return without waiting for it. Deleting, moving, copying, renaming and
 * creating folders first ask through Cuadros and then go through hacer(), which sends the request,
 * updates the recent files, signals the change and shows the message with its Undo. Downloading,
 * sharing and opening elsewhere go through Llevar and report their failures with fallar(). The
 * screen can be destroyed during any wait, so the coroutines hold a QPointer to this object and
 * check it before using members again.
 */
#include "docs_ondrel/pantallas/acciones/acciones.h"

#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/pantallas/acciones/aviso_de_avance.h"
#include "docs_ondrel/pantallas/acciones/cuadros_en_qml.h"
#include "docs_ondrel/pantallas/acciones/registro_acciones.h"
#include "docs_ondrel/pantallas/texto_de_error.h"
#include "red/error_nas.h"

#include <QCoreApplication>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// Keeps the order of the entries: moverOCopiarAhora() pairs old and new paths by their index.
QStringList rutasDe(const QList<Entrada> &entradas)
{
    QStringList rutas;
    for (const Entrada &e : entradas)
        rutas.append(e.ruta());
    return rutas;
}

// Recent files follow a change even when its screen has gone meanwhile.
struct RecientesDeLaCuenta
{
    QPointer<Preferencias> preferencias;
    QString cuenta;

    void cambiar(const Acciones::CambiosDeRutas &cambios) const
    {
        if (preferencias && !cambios.isEmpty())
            preferencias->cambiarRecientes(cuenta, cambios);
    }
};

// Undoing puts back every path the change moved; what it dropped stays dropped.
Acciones::CambiosDeRutas vueltaDe(const Acciones::CambiosDeRutas &cambios)
{
    // For {a -> b, c -> nothing} this gives {b -> a}.
    Acciones::CambiosDeRutas vuelta;
    for (auto it = cambios.cbegin(); it != cambios.cend(); ++it)
        if (it.value())
            vuelta.insert(*it.value(), it.key());
    return vuelta;
}

// Undo outlives the screen and its Acciones: it holds only the client it sends through.
QCoro::Task<void> deshacerMovimiento(QPointer<ClienteDocs> cliente, QPointer<Acciones> acciones,
                                     qint64 movimiento, RecientesDeLaCuenta recientes,
                                     Acciones::CambiosDeRutas vuelta)
{
    if (!cliente)
        co_return;
    try {
        co_await cliente->deshacer(movimiento);
    } catch (...) {
        const std::exception_ptr fallo = std::current_exception();
        qCDebug(registroAcciones).noquote() << "Docs: no se pudo:" << Acciones::textoDeFallo(fallo);
        if (acciones && acciones->enPantalla())
            acciones->avisar(textoDeError(fallo));
        co_return;
    }
    // The recent files go back even when the screen is gone; the signal needs a living Acciones,
    // though not a visible one.
    recientes.cambiar(vuelta);
    if (acciones)
        Q_EMIT acciones->alCambiar();
}

} // namespace

Acciones::Acciones(QObject *parent)
    : QObject(parent)
{
}

Acciones::~Acciones() = default;

void Acciones::setAlcance(AlcanceDocs *alcance)
{
    if (alcance == m_alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceChanged();
}

void Acciones::setContexto(QQuickItem *contexto)
{
    if (contexto == m_contexto)
        return;
    m_contexto = contexto;
    Q_EMIT contextoChanged();
}

void Acciones::setCuadros(std::shared_ptr<Cuadros> cuadros)
{
    // A null pointer brings the default back: cuadros() makes a new one at its next use.
    m_cuadros = std::move(cuadros);
}

Cuadros &Acciones::cuadros()
{
    // Made at the first use from the context and scope held at that moment; setting either later
    // does not make another.
    if (!m_cuadros)
        m_cuadros = std::make_shared<CuadrosEnQml>(m_contexto, m_alcance);
    return *m_cuadros;
}

bool Acciones::enPantalla() const
{
    // The QPointer turns null when the item is destroyed, so a screen that is gone and one that is
    // hidden, itself or through a parent, both give false.
    return m_contexto && m_contexto->isVisible();
}

QList<Entrada> Acciones::entradasDe(const QVariantList &lista)
{
    QList<Entrada> entradas;
    for (const QVariant &v : lista)
        if (v.canConvert<Entrada>())
            entradas.append(v.value<Entrada>());
    return entradas;
}

QString Acciones::textoDeFallo(std::exception_ptr fallo)
{
    try {
        // Rethrowing is how the type behind an exception_ptr is reached, and `fallo` must hold an
        // exception, as rethrowing a null one is undefined. The two error types with a texto() are
        // tried before std::exception, so their text wins over what().
        std::rethrow_exception(fallo);
    } catch (const ErrorDocs &e) {
        return e.texto();
    } catch (const ErrorNas &e) {
        return e.texto();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"?"_s;
    }
}

void Acciones::fallar(std::exception_ptr fallo, bool llevando)
{
    // Written even when the screen is hidden and no message follows; `llevando` changes only this
    // wording.
    qCDebug(registroAcciones).noquote() << (llevando ? "Docs: no se pudo llevar:" : "Docs: no se pudo:")
                                        << textoDeFallo(fallo);
    if (enPantalla())
        cuadros().avisar(textoDeError(fallo));
}

void Acciones::avisar(const QString &texto)
{
    if (enPantalla())
        cuadros().avisar(texto);
}

QCoro::Task<std::optional<Hecho>> Acciones::hacer(Operacion operacion,
                                                  QString mensaje, Rutas rutas)
{
    // `this` may be gone after the wait below. What is needed whatever happens to the screen
    // (client, preferences and account) is therefore copied into the coroutine first, which also
    // ties the change to the account it was started in.
    const QPointer<Acciones> yo(this);
    const QPointer<ClienteDocs> cliente = m_alcance ? m_alcance->cliente() : nullptr;
    RecientesDeLaCuenta recientes;
    if (m_alcance)
        recientes = {m_alcance->preferencias(), m_alcance->cuenta()};
    Hecho hecho;
    try {
        // Thrown inside the try so that a missing client ends like a failed request: reported, and
        // with no result.
        if (!cliente)
            throw std::logic_error("Acciones sin alcance");
        hecho = co_await operacion(*cliente);
    } catch (...) {
        if (yo)
            fallar(std::current_exception(), false);
        co_return std::nullopt;
    }
    const CambiosDeRutas cambios = rutas ? rutas(hecho) : CambiosDeRutas{};
    // Comes before the check of `yo`: the server has already made the change, so the recent files
    // have to follow it even without a screen.
    recientes.cambiar(cambios);
    if (!yo)
        co_return hecho;
    Q_EMIT alCambiar();
    // Checked again because whoever handles alCambiar may destroy this object.
    if (!yo || !enPantalla())
        co_return hecho;
    // Only a result that carries a `movimiento` gets an Undo. Its callback holds copies and weak
    // pointers, never `this`, since it may run after this object is gone.
    if (const auto movimiento = hecho.movimiento()) {
        const qint64 m = *movimiento;
        const CambiosDeRutas vuelta = vueltaDe(cambios);
        cuadros().avisar(mensaje, [cliente, yo, m, recientes, vuelta] {
            deshacerMovimiento(cliente, yo, m, recientes, vuelta);
        });
    } else {
        cuadros().avisar(mensaje);
    }
    co_return hecho;
}

// Takes the list by value, as the other coroutines here do: the temporary that eliminar() passes
// is gone after the first wait, but the coroutine's own copy stays.
QCoro::Task<void> Acciones::eliminarAhora(QList<Entrada> entradas)
{
    if (entradas.isEmpty())
        co_return;
    const QPointer<Acciones> yo(this);
    const bool si = co_await cuadros().confirmarEliminar(entradas);
    // A yes is not enough: if the screen went away or was hidden while the question was open,
    // nothing is deleted.
    if (!yo || !si || !enPantalla())
        co_return;
    const QStringList rutas = rutasDe(entradas);
    const Operacion operacion = [rutas](ClienteDocs &c) { return c.eliminar(rutas); };
    const QString mensaje = tr("%n items deleted", nullptr, int(rutas.size()));
    // Each path maps to nothing, which drops it from the recent files. vueltaDe() skips such
    // pairs, so Undo does not put them back there.
    const Rutas idas = [rutas](const Hecho &) {
        CambiosDeRutas cambios;
        for (const QString &ruta : rutas)
            cambios.insert(ruta, std::nullopt);
        return cambios;
    };
    co_await hacer(operacion, mensaje, idas);
}

QCoro::Task<void> Acciones::moverOCopiarAhora(QList<Entrada> entradas, bool copiar)
{
    if (entradas.isEmpty())
        co_return;
    const QPointer<Acciones> yo(this);
    const QStringList rutas = rutasDe(entradas);
    const std::optional<QString> destino = co_await cuadros().elegirDestino(copiar, rutas);
    if (!yo || !destino || !enPantalla())
        co_return;
    const QString adonde = *destino;
    // Counts the entries picked, not the paths the server reports back.
    const int n = int(rutas.size());
    const QString mensaje = copiar ? tr("%n items copied", nullptr, n)
                                   : tr("%n items moved", nullptr, n);
    const Operacion operacion = [rutas, adonde, copiar](ClienteDocs &c) { return c.mover(rutas, adonde, copiar); };
    // A copy leaves every path where it was.
    Rutas movidas;
    // Left empty for a copy, which hacer() takes as no changes to the recent files.
    if (!copiar) {
        movidas = [rutas](const Hecho &hecho) {
            CambiosDeRutas cambios;
            // Pairs by index, and an old path without a partner counts as gone: {a, b, c} with the
            // result {x, y} gives a -> x, b -> y and c -> nothing.
            for (qsizetype i = 0; i < rutas.size(); ++i)
                cambios.insert(rutas[i], i < hecho.rutas().size() ? std::optional(hecho.rutas()[i]) : std::nullopt);
            return cambios;
        };
    }
    co_await hacer(operacion, mensaje, movidas);
}

QCoro::Task<void> Acciones::renombrarAhora(Entrada entrada)
{
    const QPointer<Acciones> yo(this);
    const QString boton = tr("Save");
    const QString titulo = tr("Rename");
    const QString inicial = entrada.nombre();
    const std::optional<QString> nombre = co_await cuadros().pedirNombre(boton, inicial, titulo);
    if (!yo || !nombre || !enPantalla())
        co_return;
    const QString ruta = entrada.ruta();
    const QString nuevo = *nombre;
    const Operacion operacion = [ruta, nuevo](ClienteDocs &c) { return c.renombrar(ruta, nuevo); };
    const QString mensaje = tr("Renamed");
    const Rutas renombrada = [ruta](const Hecho &hecho) {
        // Unlike in a move, a result without paths leaves the recent files as they are instead of
        // dropping the entry.
        return hecho.rutas().isEmpty() ? CambiosDeRutas{} : CambiosDeRutas{{ruta, hecho.rutas().constFirst()}};
    };
    co_await hacer(operacion, mensaje, renombrada);
}

QCoro::Task<void> Acciones::carpetaNuevaAhora(QString carpeta)
{
    const QPointer<Acciones> yo(this);
    const QString boton = tr("Create");
    const QString sugerido = tr("untitled folder");
    const QString titulo = tr("New Folder");
    const std::optional<QString> nombre = co_await cuadros().pedirNombre(boton, sugerido, titulo);
    if (!yo || !nombre || !enPantalla())
        co_return;
    const QString nuevo = *nombre;
    const Operacion operacion = [carpeta, nuevo](ClienteDocs &c) { return c.carpetaNueva(carpeta, nuevo); };
    const QString mensaje = tr("Folder “%1” created").arg(nuevo);
    // Passes no Rutas, since a new folder moves no existing path.
    co_await hacer(operacion, mensaje);
}

QCoro::Task<void> Acciones::descargarAhora(Entrada entrada)
{
    const QPointer<Acciones> yo(this);
    if (!m_alcance)
        co_return;
    Llevar llevar = m_alcance->llevar();
    QPointer<AvisoDeAvance> avance;
    // An entry of exactly 4 194 304 bytes gets a progress notice, one of 4 194 303 does not.
    if (entrada.tamano() >= descargaConAvance && enPantalla())
        avance = cuadros().avisarAvance(entrada.nombre());
    // Gives false once the person has cancelled. With no notice, because none was shown or it has
    // been destroyed, the download goes on.
    const ClienteNasDocs::Avance seguir = [avance](qint64 hechos, qint64 total) {
        if (!avance)
            return true;
        avance->avanzar(hechos, total);
        return !avance->cancelado();
    };
    try {
        // A cancelled download is the person's own choice, so DescargaCancelada is caught ahead of
        // the other failures and ends without a message.
        co_await llevar.guardar(entrada, seguir);
    } catch (const DescargaCancelada &) {
    } catch (...) {
        if (yo)
            fallar(std::current_exception(), true);
    }
    // Reached after success, cancellation and failure alike, so the notice never outlasts the
    // download; deleting a null pointer does nothing.
    delete avance.data();
}

QCoro::Task<void> Acciones::compartirAhora(QList<Entrada> entradas, QRectF origen)
{
    const QPointer<Acciones> yo(this);
    if (!m_alcance)
        co_return;
    Llevar llevar = m_alcance->llevar();
    try {
        co_await llevar.compartir(entradas, origen);
    } catch (...) {
        if (yo)
            fallar(std::current_exception(), true);
    }
}

QCoro::Task<void> Acciones::abrirConOtraAppAhora(Entrada entrada)
{
    const QPointer<Acciones> yo(this);
    if (!m_alcance)
        co_return;
    Llevar llevar = m_alcance->llevar();
    try {
        const bool abierto = co_await llevar.abrirConOtraApp(entrada);
        // A refusal comes as a plain false; throwing here sends it down the same path as the other
        // failures.
        if (!abierto)
            throw std::runtime_error("el sistema no abrió la copia");
    } catch (...) {
        if (yo)
            fallar(std::current_exception(), true);
    }
}

QCoro::Task<void> Acciones::subirArchivosAhora(QString carpeta)
{
    const QPointer<Acciones> yo(this);
    if (!m_alcance || !m_alcance->plataforma().selector)
        co_return;
    const auto selector = m_alcance->plataforma().selector;
    const QStringList archivos = co_await selector->elegirArchivos();
    // The scope is checked a second time because it may have been destroyed while the chooser was
    // open.
    if (!yo || archivos.isEmpty() || !enPantalla() || !m_alcance)
        co_return;
    m_alcance->subidas()->agregar(carpeta, archivos);
}

QCoro::Task<void> Acciones::mostrarMenuAhora(Entrada entrada, bool escribible, std::optional<QPointF> posicion,
                                             QString titulo)
{
    const QPointer<Acciones> yo(this);
    // The same list is shown and then indexed, so the number that comes back means the option the
    // person saw.
    const QList<OpcionDeArchivo> opciones = opcionesDe(entrada, escribible);
    const std::optional<int> elegida = co_await cuadros().elegirOpcion(opciones, posicion, titulo);
    if (!yo || !elegida || *elegida < 0 || *elegida >= opciones.size())
        co_return;
    hacerOpcion(opciones[*elegida], entrada);
}

// The task is dropped without waiting; a QCoro task goes on to its end by itself. The other
// wrappers below work the same way.
void Acciones::eliminar(const QVariantList &entradas)
{
    eliminarAhora(entradasDe(entradas));
}

void Acciones::moverOCopiar(const QVariantList &entradas, bool copiar)
{
    moverOCopiarAhora(entradasDe(entradas), copiar);
}

void Acciones::renombrar(const Entrada &entrada)
{
    renombrarAhora(entrada);
}

void Acciones::carpetaNueva(const QString &carpeta)
{
    carpetaNuevaAhora(carpeta);
}

void Acciones::descargar(const Entrada &entrada)
{
    descargarAhora(entrada);
}

void Acciones::compartir(const QVariantList &entradas, const QVariant &origen)
{
    // An undefined `origen` becomes an empty rectangle.
    compartirAhora(entradasDe(entradas), origen.toRectF());
}

void Acciones::abrirConOtraApp(const Entrada &entrada)
{
    abrirConOtraAppAhora(entrada);
}

void Acciones::subirArchivos(const QString &carpeta)
{
    subirArchivosAhora(carpeta);
}

QList<OpcionDeArchivo> Acciones::opcionesDe(const Entrada &entrada, bool escribible) const
{
    return OpcionDeArchivo::de(entrada, escribible);
}

void Acciones::mostrarMenu(const Entrada &entrada, bool escribible, const QVariant &posicion, const QString &titulo)
{
    std::optional<QPointF> punto;
    // Turns the point from the context's coordinates into those of the window's scene. Without a
    // valid position, or with the context gone, `punto` stays empty.
    if (posicion.canConvert<QPointF>() && posicion.isValid() && m_contexto)
        punto = m_contexto->mapToScene(posicion.toPointF());
    mostrarMenuAhora(entrada, escribible, punto, titulo.isEmpty() ? entrada.nombre() : titulo);
}

// Empty instead of pure virtual, so that QML can create a plain Acciones; without an override a
// `propia` option does nothing.
void Acciones::hacerPropia(const QString &, const Entrada &)
{
}

void Acciones::hacerOpcion(const OpcionDeArchivo &opcion, const Entrada &entrada)
{
    switch (opcion.accion) {
    case OpcionDeArchivo::abrir:
        // Opening is left to the screen through the signal; the other options start their work
        // from here.
        Q_EMIT abrir(entrada);
        break;
    case OpcionDeArchivo::compartir:
        // A menu option has no button rectangle to give, so the origin goes empty.
        compartirAhora({entrada}, {});
        break;
    case OpcionDeArchivo::abrirConOtraApp:
        abrirConOtraAppAhora(entrada);
        break;
    case OpcionDeArchivo::descargar:
        descargarAhora(entrada);
        break;
    case OpcionDeArchivo::renombrar:
        renombrarAhora(entrada);
        break;
    case OpcionDeArchivo::mover:
        moverOCopiarAhora({entrada}, false);
        break;
    case OpcionDeArchivo::copiar:
        moverOCopiarAhora({entrada}, true);
        break;
    case OpcionDeArchivo::eliminar:
        eliminarAhora({entrada});
        break;
    case OpcionDeArchivo::propia:
        hacerPropia(opcion.clave, entrada);
        break;
    }
}
