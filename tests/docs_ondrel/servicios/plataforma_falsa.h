/*
 * Each fake appends the argument of a call to a public list, and the coroutines finish without
 * suspending, so nothing is shown and no user is awaited. A test sets the answer before the call
 * and reads the list afterwards.
 */
#pragma once

#include "docs_ondrel/servicios/plataforma_docs.h"

#include <QList>
#include <QUrl>

// Platform services that answer what the test says and remember what they were asked.
class DialogoGuardarFalso : public DialogoGuardar
{
public:
    QString respuesta; // "" cancels
    QList<QString> sugeridos;
    QCoro::Task<QString> elegirDestino(QString nombreSugerido, QString tipo) override
    {
        Q_UNUSED(tipo)
        sugeridos.append(nombreSugerido);
        co_return respuesta;
    }
};

class CompartidorFalso : public Compartidor
{
public:
    QList<QList<ArchivoCompartido>> compartidos;
    QCoro::Task<void> compartir(QList<ArchivoCompartido> archivos, QRectF origen) override
    {
        Q_UNUSED(origen)
        compartidos.append(archivos);
        co_return;
    }
};

class LanzadorFalso : public Lanzador
{
public:
    // With false, abrir() reports a refusal but still records the address.
    bool acepta = true;
    QList<QUrl> abiertos;
    bool abrir(const QUrl &direccion) override
    {
        abiertos.append(direccion);
        return acepta;
    }
};
