#pragma once

#include "docs_ondrel/servicios/dialogo_guardar.h"

// The save dialog of the command line: where the copy goes was already said on the command line,
// so it answers that path without asking.
class DestinoFijo : public DialogoGuardar
{
public:
    explicit DestinoFijo(QString ruta)
        : m_ruta(std::move(ruta))
    {
    }

    QCoro::Task<QString> elegirDestino(QString, QString) override { co_return m_ruta; }

private:
    QString m_ruta;
};
