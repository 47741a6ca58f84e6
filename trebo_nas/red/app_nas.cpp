/*
 * Fills the description by position, so the values must follow the struct's member order.
 */
#include "red/app_nas.h"

AppNas AppNas::docs()
{
    return {QStringLiteral("Docs"), QStringLiteral("docs"), QStringLiteral("docs"), 8091};
}
