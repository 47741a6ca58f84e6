#pragma once

#include <QCoreApplication>
#include <QString>

// The words of the sign-in screen that depend on what happened: the titles of each situation and
// the one-line messages under the form.
class TextosDeEntrar
{
    Q_DECLARE_TR_FUNCTIONS(TextosDeEntrar)

public:
    static QString tituloPrimera();
    static QString subtituloPrimera();
    static QString tituloVencida();
    static QString subtituloVencida(const QString &nas);
    static QString tituloAgregando();
    static QString subtituloAgregando();
    static QString tituloDeSiempre();

    // The message of a failed sign-in by the NAS's error code.
    static QString deCodigo(const QString &codigo);
    // No answer, or a failure that is not the NAS's.
    static QString sinConexion();
    static QString direccionInvalida();
    static QString noContesta();
    static QString buscando();
    static QString olvido();
    static QString campoVacio();
    static QString claveCorta();
};
