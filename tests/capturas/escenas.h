#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The screenshot scenes: every Escena*.qml of the Capturas module, and the two window sizes.
struct Tamano
{
    QString nombre;
    int ancho;
    int alto;
};

QList<Tamano> tamanosDeCaptura();
QStringList escenas();
QUrl direccionDeEscena(const QString &escena);
