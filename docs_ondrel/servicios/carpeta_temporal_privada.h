#pragma once

#include "docs_servicios_export.h"
#include "docs_ondrel/servicios/carpeta_temporal.h"

// A folder only this user can open. POSIX: "docs-" and the user id inside the system's temporary
// folder, mode 0700. Windows: "temp" inside the app's folder of the user's local application data,
// with an access list that names this user alone. A folder of that name that is a link, or belongs
// to someone else, is refused, never used. Each system's source file gives its own.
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
