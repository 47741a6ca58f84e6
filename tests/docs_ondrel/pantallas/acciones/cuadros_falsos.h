/*
 * Stands in for the dialogs and the file picker, so file actions can run with no person at the
 * screen. A test sets the answers as plain fields beforehand, and the coroutines return them
 * without suspending. Answers are not used up: they hold for later calls until the test changes
 * them.
 */
#pragma once

#include "docs_ondrel/pantallas/acciones/aviso_de_avance.h"
#include "docs_ondrel/pantallas/acciones/cuadros.h"
#include "docs_ondrel/servicios/selector_de_archivos.h"

#include <QList>
#include <QPointer>

// Dialogs that answer what the test set and remember what they were asked and told.
class CuadrosFalsos : public Cuadros
{
public:
    struct Aviso
    {
        QString texto;
        std::function<void()> deshacer;
    };

    bool confirmar = true;
    // An empty optional, the starting value here, is the answer of a dialog closed without a
    // choice.
    std::optional<QString> nombre;
    std::optional<QString> destino;
    std::optional<int> opcion;

    QList<QList<Entrada>> confirmaciones;
    QStringList titulosDeNombre;
    QStringList inicialesDeNombre;
    QList<QStringList> origenesDeDestino;
    QList<QList<OpcionDeArchivo>> menus;
    QList<Aviso> avisos;
    int avances = 0;
    // Becomes null when the message is deleted, which lets a test check that it is gone.
    QPointer<AvisoDeAvance> avance;
    bool cancelarAvances = false; // the person cancels each download at once

    QCoro::Task<bool> confirmarEliminar(QList<Entrada> entradas) override
    {
        confirmaciones.append(entradas);
        co_return confirmar;
    }
    QCoro::Task<std::optional<QString>> pedirNombre(QString boton, QString inicial, QString titulo) override
    {
        Q_UNUSED(boton)
        titulosDeNombre.append(titulo);
        inicialesDeNombre.append(inicial);
        co_return nombre;
    }
    QCoro::Task<std::optional<QString>> elegirDestino(bool copiar, QStringList origenes) override
    {
        Q_UNUSED(copiar)
        origenesDeDestino.append(origenes);
        co_return destino;
    }
    QCoro::Task<std::optional<int>> elegirOpcion(QList<OpcionDeArchivo> opciones, std::optional<QPointF> posicion,
                                                 QString titulo) override
    {
        Q_UNUSED(posicion)
        Q_UNUSED(titulo)
        menus.append(opciones);
        co_return opcion;
    }
    void avisar(QString texto, std::function<void()> deshacer) override
    {
        avisos.append({texto, deshacer});
    }
    AvisoDeAvance *avisarAvance(QString nombre) override
    {
        ++avances;
        // Created without a parent and kept here only as a QPointer, so this class never deletes
        // it.
        avance = new AvisoDeAvance(nombre);
        // Cancelled before the caller has the pointer, so the caller cannot have connected to it
        // yet.
        if (cancelarAvances)
            avance->cancelar();
        return avance;
    }
};

class SelectorFalso : public SelectorDeArchivos
{
public:
    QStringList archivos;
    QCoro::Task<QStringList> elegirArchivos() override { co_return archivos; }
};
