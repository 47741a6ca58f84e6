#pragma once

#include "docs_api_export.h"

#include <QObject>

// Lets whoever started requests stop them: cortar() aborts every request on its way that was
// given this Corte, and every later try of them ends at once without going out.
class DOCS_API_EXPORT Corte : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool cortado() const { return m_cortado; }
    void cortar();

Q_SIGNALS:
    void alCortar();

private:
    bool m_cortado = false;
};
