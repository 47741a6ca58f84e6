#pragma once

#include "trebo_red_export.h"

#include <stdexcept>

// A NAS answer that breaks the session protocol (a session answer without its tokens). It is not an
// ErrorNas: it means the server on the other side is not speaking our protocol.
class TREBO_RED_EXPORT ErrorDeProtocolo : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
