#pragma once

#include "docs_servicios_export.h"
#include "docs_ondrel/servicios/carpeta_temporal.h"

// A folder of this user inside the system's temporary folder ("docs-" and the user id), mode 0700.
// A folder of that name that is a link, or belongs to someone else, is refused, never used.
class DOCS_SERVICIOS_EXPORT CarpetaTemporalPrivada : public CarpetaTemporal
{
public:
    CarpetaTemporalPrivada();
    // For tests: the folder to keep the copies in.
    explicit CarpetaTemporalPrivada(QString carpeta);
    QString ruta() override;

private:
    QString m_carpeta;
};
