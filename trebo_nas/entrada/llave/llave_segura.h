#pragma once

#include "trebo_llave_export.h"
#include "red/error_nas.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <optional>

// The words of passkey sign-in: the message for each failure, and the dialog that explains, on an
// http address, where the NAS's secure address is.
class TREBO_LLAVE_EXPORT LlaveSegura
{
    Q_DECLARE_TR_FUNCTIONS(LlaveSegura)

public:
    // The texts of the secure-address dialog; `direccion` is set when the NAS told its address.
    struct TREBO_LLAVE_EXPORT Cuadro
    {
        QString titulo;
        QString texto;
        QString boton;
        std::optional<QUrl> direccion;
    };

    // The message to show for a failed passkey sign-in, or none for "cancelada".
    static std::optional<QString> textoDeErrorDeLlave(const ErrorNas &error);

    // The dialog for the advertised secure address, read leniently: no text, or one that is not
    // an http or https address with a host, means no address.
    static Cuadro explicarDireccionSegura(const std::optional<QString> &anunciada);
};
