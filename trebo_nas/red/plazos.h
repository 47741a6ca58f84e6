#pragma once

#include "trebo_red_export.h"

#include <chrono>

// Every time limit of the NAS connection, in one place. Each limit covers a whole request, answer
// body included. Tests shrink them to simulate a time-out in milliseconds.
struct TREBO_RED_EXPORT Plazos
{
    // Defined in plazos.cpp, not inline: a DLL built with MinGW-w64 exports an inline static member
    // only if the DLL itself uses it, and docs_api reads some that trebo_red never does.
    static std::chrono::milliseconds pedido;    // a request, by default
    static std::chrono::milliseconds docs;      // a documents request
    static std::chrono::milliseconds reintento; // the one retry after a time-out
    static std::chrono::milliseconds subida;    // an upload chunk
    static std::chrono::milliseconds puerta;    // an identity probe
    static std::chrono::milliseconds medida;    // an election or sign-in measurement
};
