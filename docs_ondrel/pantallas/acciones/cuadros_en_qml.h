#pragma once

#include "docs_acciones_export.h"

#include "docs_ondrel/pantallas/acciones/cuadros.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

class RespuestaDeCuadro;

// The dialogs, menus and messages of the window that holds a screen, made from this module's
// QML files. Each waits for its answer; a dialog whose window goes away answers "nothing".
class DOCS_ACCIONES_EXPORT CuadrosEnQml : public Cuadros
{
public:
    CuadrosEnQml(QQuickItem *contexto, AlcanceDocs *alcance);

    QCoro::Task<bool> confirmarEliminar(QList<Entrada> entradas) override;
    QCoro::Task<std::optional<QString>> pedirNombre(QString boton, QString inicial, QString titulo) override;
    QCoro::Task<std::optional<QString>> elegirDestino(bool copiar, QStringList origenes) override;
    QCoro::Task<std::optional<int>> elegirOpcion(QList<OpcionDeArchivo> opciones, std::optional<QPointF> posicion,
                                                 QString titulo) override;
    void avisar(QString texto, std::function<void()> deshacer = {}) override;
    AvisoDeAvance *avisarAvance(QString nombre) override;

    // The narrow layout: a window narrower than 700.
    static bool esTelefono(qreal ancho);
    // The section a screen's messages belong to: the nearest stack of screens that holds it (or
    // is it), else the screen itself. A message shows while its section is in view and leaves
    // with it.
    static QQuickItem *seccionDe(QQuickItem *pantalla);
    // The title of the delete confirmation.
    static QString tituloDeEliminar(const QList<Entrada> &entradas);

private:
    // Makes the QML file over the window with its properties and "respuesta"; the answer comes
    // when it is given, or as an invalid value when the window goes first.
    QCoro::Task<QVariant> preguntar(QString archivo, QVariantMap propiedades);
    // Makes a message bar over the window of `contexto`, closing the one the window shows; with a
    // `seccion`, the bar leaves when the section does.
    static QObject *mostrarAviso(QQuickItem *contexto, QQuickItem *seccion, const QString &archivo,
                                 QVariantMap propiedades);
    // The message with its Undo, over the window of `contexto`, in its section.
    static void mostrarConDeshacer(QQuickItem *contexto, QQuickItem *seccion, const QString &texto,
                                   std::function<void()> deshacer);
    bool telefono() const;

    QPointer<QQuickItem> m_contexto;
    QPointer<AlcanceDocs> m_alcance;
};
