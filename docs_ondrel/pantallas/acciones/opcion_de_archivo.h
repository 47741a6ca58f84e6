#pragma once

#include "docs_acciones_export.h"

#include "docs_ondrel/api/entrada.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

// One option of an entry's menu: its label, its glyph, the key that does the same (shown beside
// the label on the desktop; "" when none) and whether it is drawn in the error colour. An option
// a screen adds of its own is `propia`, told apart by its `clave`.
class DOCS_ACCIONES_EXPORT OpcionDeArchivo
{
    Q_GADGET
    QML_VALUE_TYPE(opcionDeArchivo)
    Q_PROPERTY(Accion accion MEMBER accion CONSTANT)
    Q_PROPERTY(QString texto MEMBER texto CONSTANT)
    Q_PROPERTY(QString icono MEMBER icono CONSTANT)
    Q_PROPERTY(QString atajo MEMBER atajo CONSTANT)
    Q_PROPERTY(bool peligro MEMBER peligro CONSTANT)
    Q_PROPERTY(QString clave MEMBER clave CONSTANT)

public:
    enum Accion { abrir, compartir, abrirConOtraApp, descargar, renombrar, mover, copiar, eliminar, propia };
    Q_ENUM(Accion)

    Accion accion = abrir;
    QString texto;
    QString icono;
    QString atajo;
    bool peligro = false;
    QString clave;

    // The options of `entrada` in menu order; `escribible` is that of the folder holding it.
    static QList<OpcionDeArchivo> de(const Entrada &entrada, bool escribible);
    // One of the common options (not `propia`) as every menu shows it.
    static OpcionDeArchivo comun(Accion accion, const Entrada &entrada);
    // A screen's own option.
    static OpcionDeArchivo propiaDe(const QString &clave, const QString &texto, const QString &icono,
                                    bool peligro = false);
    // The keys that run an action on the selection, in the platform's own notation.
    static QString atajoDe(Accion accion);
};
