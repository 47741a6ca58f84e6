#pragma once

#include "trebo_red_export.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// How a client shares its account's token renewals with the other processes of the same account
// (the app and docs-cli keep one stored refresh token). The account store fills it in.
struct TREBO_RED_EXPORT RenovacionCompartida
{
    // Waits for the lock every process of the account takes to renew; fails when it cannot be had.
    std::function<QCoro::Task<void>()> tomar;
    // The refresh token stored now; none when another process dropped the session.
    std::function<QCoro::Task<std::optional<QString>>()> leer;
    // The one-time key to renew this refresh token with: the same in every process of the account,
    // so that the NAS gives back the answer of a renewal whose process never stored it.
    std::function<QCoro::Task<QString>(QString renovacion)> llave;
    // Waits until the tokens in hand are stored, then frees the lock. Never fails.
    std::function<QCoro::Task<void>()> soltar;

    explicit operator bool() const { return tomar && leer && llave && soltar; }
};
