#pragma once

#include "docs_plataforma_export.h"
#include "docs_ondrel/servicios/plataforma_docs.h"

// The one place where the documents app's platform services are chosen for the running system:
// Qt's file dialogs, the desktop's URL launcher, the file manager (Linux) or the share panel
// (Windows), and a private temporary folder. Only the app links this library; docs-cli and the
// logic libraries stay free of Qt Gui and Widgets.
DOCS_PLATAFORMA_EXPORT PlataformaDocs plataformaDelSistema();
