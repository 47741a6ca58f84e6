#pragma once

#include <stdexcept>

// A NAS answer that breaks the session protocol (a session answer without its tokens). It is not an
// ErrorNas: it means the server on the other side is not speaking our protocol.
class ErrorDeProtocolo : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
