/*
 * Wraps the detail in a fixed text, stored as UTF-8 for what().
 */
#include "error_de_forma.h"

ErrorDeForma::ErrorDeForma(const QString &detalle)
    : std::runtime_error(("ErrorDeForma(" + detalle + ")").toStdString())
{
}
