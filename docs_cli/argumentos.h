#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

// The command line split into the command, its arguments and the options that apply to any
// command. Options may come anywhere; "--" makes everything after it an argument, so a path
// that starts with "-" can be named.
struct Argumentos
{
    QString orden;        // empty when none was given
    QStringList valores;  // the command's own arguments, in order
    bool json = false;    // --json
    bool ayuda = false;   // --help, -h
    bool version = false; // --version
    // The options only some commands take, by name ("--delete"), with their value ("" for a
    // switch). Which command takes which is the command's to check (Orden::revisar).
    QMap<QString, QString> opciones;

    // Whether `nombre` is an option of some command, and whether it takes a value.
    static bool esOpcionDeOrden(const QString &nombre);
    static bool llevaValor(const QString &nombre);

    // Throws ErrorDeUso for an option nobody knows.
    static Argumentos leer(const QStringList &argumentos);

    Q_DECLARE_TR_FUNCTIONS(Argumentos)
};
