#pragma once

#include "trebo_tema_export.h"

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The named text styles of the app theme, all in Inter: body text (14), the large title (22,
// semibold) and the small title (15, semibold). Screens write `font: Tema.texto.tituloGrande`.
class TREBO_TEMA_EXPORT EstilosDeTexto
{
    Q_GADGET
    QML_VALUE_TYPE(estilosDeTexto)
    Q_PROPERTY(QFont cuerpo MEMBER cuerpo CONSTANT)
    Q_PROPERTY(QFont tituloGrande MEMBER tituloGrande CONSTANT)
    Q_PROPERTY(QFont tituloChico MEMBER tituloChico CONSTANT)

public:
    static EstilosDeTexto delTema();

    QFont cuerpo;
    QFont tituloGrande;
    QFont tituloChico;
};
