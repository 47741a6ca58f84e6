#pragma once

#include <QString>

class ClienteNasDocs;

// Signs `nas` in and waits for it on the event loop: what the window benchmarks do before they
// measure anything.
void entrarParaMedir(ClienteNasDocs &nas, const QString &usuario, const QString &clave);
