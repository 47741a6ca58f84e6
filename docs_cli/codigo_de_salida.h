#pragma once

// How docs-cli ends, so scripts can tell the kinds of failure apart.
enum class CodigoDeSalida : int {
    hecho = 0,        // the command did what it was asked
    fallo = 1,        // something else failed (a local file, the secure storage, an odd answer)
    uso = 2,          // the command line was wrong; nothing was sent
    sinSesion = 3,    // no account is signed in, or its session ended
    sinConexion = 4,  // the NAS could not be reached
    rechazado = 5,    // the NAS answered and refused (wrong password, no permission, no such file…)
    interrumpido = 130, // Ctrl+C stopped the command (128 + SIGINT, as shells report it)
};
