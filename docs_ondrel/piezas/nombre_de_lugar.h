#pragma once

#include "docs_piezas_export.h"

#include "docs_ondrel/api/lugar.h"

#include <QCoreApplication>
#include <QString>

// How a place is named everywhere it is shown: a household folder by its own name, someone
// else's NAS space by whose it is, and the person's own space as theirs.
class DOCS_PIEZAS_EXPORT NombreDeLugar
{
    Q_DECLARE_TR_FUNCTIONS(NombreDeLugar)

public:
    static QString de(const Lugar &lugar);
};
