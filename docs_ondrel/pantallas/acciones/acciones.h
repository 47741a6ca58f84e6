#pragma once

#include "docs_acciones_export.h"

#include "docs_ondrel/api/hecho.h"
#include "docs_ondrel/pantallas/acciones/cuadros.h"
#include "docs_ondrel/pantallas/acciones/opcion_de_archivo.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqml.h>
#include <functional>
#include <memory>
#include <optional>

// What a person can do to entries, for one screen. Every action runs to its end and reports
// through a message over the screen, never to its caller; one that ends after its screen has gone
// shows nothing.
//
// QML:
//   Acciones {
//       alcance: screen.alcance          // AlcanceDocs
//       contexto: screen                 // the screen: dialogs open over its window, and an
//                                        // action whose screen is hidden or gone stays quiet
//       onAlCambiar: reload()            // after each completed change and undo
//       onAbrir: (entrada) => open(entrada) // "Open" picked in a menu
//   }
//   Entries are `entrada` values; lists of them are JS arrays.
//   eliminar([entradas])            confirms, deletes, offers Undo, drops them from Recents
//   moverOCopiar([entradas], copiar) picks the destination, moves or copies, updates Recents
//   renombrar(entrada)              asks the new name, renames, updates Recents
//   carpetaNueva(rutaDeCarpeta)     asks the name and creates it there
//   descargar(entrada)              asks where and saves it, with a progress message
//   compartir([entradas], origen)   `origen`: the button's rectangle in window coordinates, or
//                                   undefined
//   abrirConOtraApp(entrada)
//   subirArchivos(rutaDeCarpeta)    the platform's chooser, then the upload queue
//   opcionesDe(entrada, escribible) the menu's options (opcionDeArchivo values), in order; a screen
//                                   with a menu of its own subclasses Acciones, gives its list
//                                   here and runs its `propia` options in hacerPropia
//   mostrarMenu(entrada, escribible, posicion, titulo)
//                                   a pop-up at `posicion` (a point in `contexto`) on a wide
//                                   window, a bottom sheet on a narrow one or without a
//                                   position; the picked option then runs
//   hacerOpcion(opcion, entrada)    runs one menu option on an entry
//   avisar(texto)                   the transient message
class DOCS_ACCIONES_EXPORT Acciones : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE setAlcance NOTIFY alcanceChanged)
    Q_PROPERTY(QQuickItem *contexto READ contexto WRITE setContexto NOTIFY contextoChanged)

public:
    // How long a message stays: without Undo, and with it (then it also stays until it is
    // dismissed, Undo is tapped or another message replaces it).
    static constexpr int duracionDeAviso = 3000;
    static constexpr int duracionConDeshacer = 6000;
    // Downloads at least this large show their progress.
    static constexpr qint64 descargaConAvance = 4 * 1024 * 1024;

    explicit Acciones(QObject *parent = nullptr);
    ~Acciones() override;

    AlcanceDocs *alcance() const { return m_alcance; }
    void setAlcance(AlcanceDocs *alcance);
    QQuickItem *contexto() const { return m_contexto; }
    void setContexto(QQuickItem *contexto);
    // Where the dialogs and messages go; by default the window's own.
    void setCuadros(std::shared_ptr<Cuadros> cuadros);

    // Whether the screen is still shown.
    bool enPantalla() const;

    Q_INVOKABLE void eliminar(const QVariantList &entradas);
    Q_INVOKABLE void moverOCopiar(const QVariantList &entradas, bool copiar);
    Q_INVOKABLE void renombrar(const Entrada &entrada);
    Q_INVOKABLE void carpetaNueva(const QString &carpeta);
    Q_INVOKABLE void descargar(const Entrada &entrada);
    Q_INVOKABLE void compartir(const QVariantList &entradas, const QVariant &origen = {});
    Q_INVOKABLE void abrirConOtraApp(const Entrada &entrada);
    Q_INVOKABLE void subirArchivos(const QString &carpeta);
    Q_INVOKABLE virtual QList<OpcionDeArchivo> opcionesDe(const Entrada &entrada, bool escribible) const;
    Q_INVOKABLE void mostrarMenu(const Entrada &entrada, bool escribible, const QVariant &posicion = {},
                                 const QString &titulo = {});
    Q_INVOKABLE void hacerOpcion(const OpcionDeArchivo &opcion, const Entrada &entrada);
    Q_INVOKABLE void avisar(const QString &texto);

    // The same actions, to be awaited (tests, and the wrappers above).
    using Operacion = std::function<QCoro::Task<Hecho>(ClienteDocs &)>;
    // Old path -> new path, or -> nothing for an entry that is gone.
    using CambiosDeRutas = QHash<QString, std::optional<QString>>;
    // Which paths a change moved or dropped, given its result.
    using Rutas = std::function<CambiosDeRutas(const Hecho &)>;
    // Runs a change; on success the recent files follow `rutas` (and go back with Undo), then
    // `alCambiar`, then the message (with Undo when the server can revert it). Gives the result,
    // or nothing on failure (already reported).
    QCoro::Task<std::optional<Hecho>> hacer(Operacion operacion, QString mensaje, Rutas rutas = {});
    QCoro::Task<void> eliminarAhora(QList<Entrada> entradas);
    QCoro::Task<void> moverOCopiarAhora(QList<Entrada> entradas, bool copiar);
    QCoro::Task<void> renombrarAhora(Entrada entrada);
    QCoro::Task<void> carpetaNuevaAhora(QString carpeta);
    QCoro::Task<void> descargarAhora(Entrada entrada);
    QCoro::Task<void> compartirAhora(QList<Entrada> entradas, QRectF origen);
    QCoro::Task<void> abrirConOtraAppAhora(Entrada entrada);
    QCoro::Task<void> subirArchivosAhora(QString carpeta);
    QCoro::Task<void> mostrarMenuAhora(Entrada entrada, bool escribible, std::optional<QPointF> posicion,
                                       QString titulo);

    // JS arrays of `entrada` values (anything else in them is skipped).
    static QList<Entrada> entradasDe(const QVariantList &lista);
    // The failure's text form for the debug log: "ErrorDocs(…)", "ErrorNas(…, …)" or its message.
    static QString textoDeFallo(std::exception_ptr fallo);

Q_SIGNALS:
    void alcanceChanged();
    void contextoChanged();
    void alCambiar();
    void abrir(const Entrada &entrada);

protected:
    // Runs an option the screen's own menu added (`OpcionDeArchivo::propia`).
    virtual void hacerPropia(const QString &clave, const Entrada &entrada);

private:
    Cuadros &cuadros();
    // Reports a failure when the screen is still shown; `llevando` marks a file taken out.
    void fallar(std::exception_ptr fallo, bool llevando);

    QPointer<AlcanceDocs> m_alcance;
    QPointer<QQuickItem> m_contexto;
    std::shared_ptr<Cuadros> m_cuadros;
};
