/*
 * Gives the shared time limits their starting values in milliseconds, from 1500 to 180000.
 */
#include "plazos.h"

std::chrono::milliseconds Plazos::pedido{20000};
std::chrono::milliseconds Plazos::docs{30000};
std::chrono::milliseconds Plazos::reintento{60000};
std::chrono::milliseconds Plazos::subida{180000};
std::chrono::milliseconds Plazos::puerta{6000};
std::chrono::milliseconds Plazos::medida{1500};
