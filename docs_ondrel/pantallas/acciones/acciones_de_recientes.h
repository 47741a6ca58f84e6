#pragma once

#include "docs_acciones_export.h"

#include "docs_ondrel/pantallas/acciones/acciones.h"

#include <QtQml/qqml.h>

// The actions of the Recents screen. A recent file is shown apart from its folder, so its menu
// offers what reads it, whatever that folder allows: open, share, download, and dropping it from
// the list.
class DOCS_ACCIONES_EXPORT AccionesDeRecientes : public Acciones
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Acciones::Acciones;

    // The key of "Remove from Recents" among the options.
    static constexpr auto quitarDeRecientes = "quitarDeRecientes";

    // `escribible` does not matter here.
    QList<OpcionDeArchivo> opcionesDe(const Entrada &entrada, bool escribible) const override;

protected:
    void hacerPropia(const QString &clave, const Entrada &entrada) override;
};
