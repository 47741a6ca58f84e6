#pragma once

#include "trebo_red_export.h"

#include <chrono>

// Every time limit of the NAS connection, in one place. Each limit covers a whole request, answer
// body included. Tests shrink them to simulate a time-out in milliseconds.
struct TREBO_RED_EXPORT Plazos
{
    static inline std::chrono::milliseconds pedido{20000};    // a request, by default
    static inline std::chrono::milliseconds docs{30000};      // a documents request
    static inline std::chrono::milliseconds reintento{60000}; // the one retry after a time-out
    static inline std::chrono::milliseconds subida{180000};   // an upload chunk
    static inline std::chrono::milliseconds puerta{6000};     // an identity probe
    static inline std::chrono::milliseconds medida{1500};     // an election or sign-in measurement
};
