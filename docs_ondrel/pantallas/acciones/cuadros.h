#pragma once

#include "docs_acciones_export.h"

#include "docs_ondrel/api/entrada.h"
#include "docs_ondrel/pantallas/acciones/opcion_de_archivo.h"

#include <QCoroTask>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class AvisoDeAvance;

// The dialogs, menus and messages the file actions ask the person through. Acciones shows the
// window's own (CuadrosEnQml); tests answer in their place.
class DOCS_ACCIONES_EXPORT Cuadros
{
public:
    virtual ~Cuadros() = default;

    // Yes or no; dismissing answers no.
    virtual QCoro::Task<bool> confirmarEliminar(QList<Entrada> entradas) = 0;
    // The typed name, trimmed, or nothing when cancelled.
    virtual QCoro::Task<std::optional<QString>> pedirNombre(QString boton, QString inicial, QString titulo) = 0;
    // The chosen folder's path, or nothing.
    virtual QCoro::Task<std::optional<QString>> elegirDestino(bool copiar, QStringList origenes) = 0;
    // The index of the picked option once the menu has closed, or nothing.
    virtual QCoro::Task<std::optional<int>> elegirOpcion(QList<OpcionDeArchivo> opciones,
                                                         std::optional<QPointF> posicion, QString titulo) = 0;
    // The transient message, replacing the one shown; with `deshacer` it offers Undo.
    virtual void avisar(QString texto, std::function<void()> deshacer = {}) = 0;
    // A message that follows a download until it ends; it goes with the returned object.
    virtual AvisoDeAvance *avisarAvance(QString nombre) = 0;
};
