#pragma once

#include "contexto_cli.h"

#include <QJsonDocument>
#include <QString>
#include <QStringList>

class FlujosDePrueba;
class Terminal;

// How one docs-cli run ended and what it wrote.
struct Corrida
{
    int codigo = -1;
    QString salida;
    QString errores;

    QJsonDocument json() const { return QJsonDocument::fromJson(salida.toUtf8()); }
};

// The storage and preferences of one test: its own Secret Service collection name, so runs never
// see each other's accounts, and its own preferences file.
struct EntornoDePrueba
{
    QString servicio;
    QString preferencias;

    ContextoCli::Entorno entorno() const;
    // A run through the same entry as the executable, on these streams.
    Corrida correrEn(Terminal &terminal, const FlujosDePrueba &flujos, const QStringList &argumentos) const;
    // What the run left in the Secret Service goes.
    void borrarCuentas() const;
};

// Whether a Secret Service answers on the session bus (the tests that sign in need one).
bool hayServicioSecreto();
