#pragma once

#include "docs_plataforma_export.h"
#include "entrada/eventos_de_plataforma.h"

// The platform's events as Qt reports them: the application state of QGuiApplication (active
// means in the foreground) and the connectivity changes of QNetworkInformation's default backend.
// Without a backend (or without a GUI application) the matching events simply never come.
class DOCS_PLATAFORMA_EXPORT EventosDelSistema : public EventosDePlataforma {
    Q_OBJECT
public:
    explicit EventosDelSistema(QObject *parent = nullptr);
};
