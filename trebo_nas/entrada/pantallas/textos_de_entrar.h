#pragma once

#include "trebo_textos_entrar_export.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The words of the sign-in screen that depend on what happened: the titles of each situation and
// the one-line messages under the form. QML reads them too (screenshots of each situation), as the
// singleton TextosDeEntrar of TreboNas.Entrada.
class TREBO_TEXTOS_ENTRAR_EXPORT TextosDeEntrar : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE static QString tituloPrimera();
    Q_INVOKABLE static QString subtituloPrimera();
    Q_INVOKABLE static QString tituloVencida();
    Q_INVOKABLE static QString subtituloVencida(const QString &nas);
    Q_INVOKABLE static QString tituloAgregando();
    Q_INVOKABLE static QString subtituloAgregando();
    Q_INVOKABLE static QString tituloDeSiempre();

    // The message of a failed sign-in by the NAS's error code.
    Q_INVOKABLE static QString deCodigo(const QString &codigo);
    // No answer, or a failure that is not the NAS's.
    Q_INVOKABLE static QString sinConexion();
    Q_INVOKABLE static QString direccionInvalida();
    Q_INVOKABLE static QString noContesta();
    Q_INVOKABLE static QString buscando();
    Q_INVOKABLE static QString olvido();
    Q_INVOKABLE static QString campoVacio();
    Q_INVOKABLE static QString claveCorta();
    // The secure-address dialog for an advertised address (empty: none): titulo, texto, boton and
    // direccion.
    Q_INVOKABLE static QVariantMap cuadroDireccionSegura(const QString &anunciada);
};
