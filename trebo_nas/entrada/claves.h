#pragma once

#include <QString>

// The secure-storage keys of accounts and session. Keys of one account end in its suffix.
namespace claves {
inline const QString cuentas = QStringLiteral("docs.cuentas");
inline const QString renovacion = QStringLiteral("docs.renovacion");
inline const QString direcciones = QStringLiteral("docs.direcciones");
inline const QString servidor = QStringLiteral("docs.servidor");
inline const QString cuentaAnterior = QStringLiteral("docs.cuenta_anterior");
inline const QString aparato = QStringLiteral("docs.aparato");
// The secret that renewals make their one-time keys with (LlaveDeRenovacion).
inline const QString secretoDeRenovacion = QStringLiteral("docs.secreto_de_renovacion");
} // namespace claves
