#pragma once

#include "codigo_de_salida.h"

#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ContextoCli;

// One command of docs-cli: its name, the form of its arguments, its help, and what runs it.
// Texts are English sources that the help translates when it shows them.
struct Orden
{
    using Correr = QCoro::Task<CodigoDeSalida> (*)(ContextoCli &contexto, QStringList valores);
    enum Grupo { cuentas, archivos };

    const char *nombre;
    const char *argumentos; // "ADDRESS EMAIL"; "" when it takes none
    const char *resumen;    // one line for the list of commands
    const char *detalle;    // what --help adds
    const char *ejemplo;    // one or more lines of examples
    int minimo;             // fewest arguments
    int maximo;             // most arguments; -1 for no limit
    Grupo grupo;
    Correr correr;
    const char *opciones = ""; // the options of its own it takes: "--dry-run --delete"

    // The command with that name, or null.
    static const Orden *buscar(const QString &nombre);
    static const QList<Orden> &todas();

    QString argumentosTraducidos() const;
    QString resumenTraducido() const;
    // "docs-cli ls PATH"
    QString uso() const;
    // The whole help of the command, as --help shows it.
    QString ayuda() const;
    // Throws ErrorDeUso when the count of arguments does not fit, or an option is not its own.
    void revisar(const QStringList &valores, const QMap<QString, QString> &opciones = {}) const;

    // The list of every command, the options and the exit codes.
    static QString ayudaGeneral();
};
