#pragma once

#include "docs_servicios_export.h"

#include <QCoroTask>
#include <QStringList>

// The platform's file chooser: the local files the person picks to upload.
class DOCS_SERVICIOS_EXPORT SelectorDeArchivos
{
public:
    virtual ~SelectorDeArchivos() = default;
    // The chosen paths in the chooser's order; empty when the person cancelled.
    virtual QCoro::Task<QStringList> elegirArchivos() = 0;
};
