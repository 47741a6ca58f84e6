/*
 * Defines the services' logging category; by default, messages below warning level are off.
 */
#include "registro_servicios.h"

Q_LOGGING_CATEGORY(registroServicios, "docs.servicios", QtWarningMsg)
