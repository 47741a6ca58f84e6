#include "docs_ondrel/piezas/nombre_de_lugar.h"

QString NombreDeLugar::de(const Lugar &lugar)
{
    if (lugar.tipo() == TipoDeLugar::casa)
        return lugar.nombre();
    if (!lugar.de().isEmpty())
        //: %1 is the person whose NAS space it is.
        return tr("%1’s NAS space").arg(lugar.de());
    return tr("Your NAS Space");
}
