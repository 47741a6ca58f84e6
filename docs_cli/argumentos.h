#pragma once

#include <QCoreApplication>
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

    // Throws ErrorDeUso for an option nobody knows.
    static Argumentos leer(const QStringList &argumentos);

    Q_DECLARE_TR_FUNCTIONS(Argumentos)
};
