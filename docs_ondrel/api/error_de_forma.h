#pragma once

#include "docs_api_export.h"

#include <QString>
#include <stdexcept>

// An answer of the documents service whose JSON does not have the expected shape
// (an object where a list belongs, a number where a text belongs, a required key missing).
class DOCS_API_EXPORT ErrorDeForma : public std::runtime_error
{
public:
    explicit ErrorDeForma(const QString &detalle);
};
