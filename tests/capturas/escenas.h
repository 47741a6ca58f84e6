#pragma once

#include "capturas_escenas_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The screenshot scenes: every Escena*.qml of the Capturas module, and the two window sizes.
struct CAPTURAS_ESCENAS_EXPORT Tamano
{
    QString nombre;
    int ancho;
    int alto;
};

CAPTURAS_ESCENAS_EXPORT QList<Tamano> tamanosDeCaptura();
CAPTURAS_ESCENAS_EXPORT QStringList escenas();
CAPTURAS_ESCENAS_EXPORT QUrl direccionDeEscena(const QString &escena);
