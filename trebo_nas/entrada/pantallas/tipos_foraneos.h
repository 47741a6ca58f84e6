#pragma once

// The session's types as QML sees them. They belong to the accounts library, which knows nothing
// of QML; the screens receive them as properties and never create them.

#include "entrada/cuenta_nas.h"
#include "entrada/cuentas_nas.h"
#include "entrada/direcciones_de_entrada.h"
#include "entrada/sesion_nas.h"
#include "entrada/pantallas/textos_de_entrar.h"
#include "red/cliente_nas.h"

#include <QtQml/qqml.h>

struct SesionNasForanea
{
    Q_GADGET
    QML_FOREIGN(SesionNas)
    QML_NAMED_ELEMENT(SesionNas)
    QML_UNCREATABLE("The app makes the one session.")
};

struct CuentasNasForanea
{
    Q_GADGET
    QML_FOREIGN(CuentasNas)
    QML_NAMED_ELEMENT(CuentasNas)
    QML_UNCREATABLE("The session owns the account store.")
};

struct DireccionesDeEntradaForanea
{
    Q_GADGET
    QML_FOREIGN(DireccionesDeEntrada)
    QML_NAMED_ELEMENT(DireccionesDeEntrada)
    QML_UNCREATABLE("Each visit to the sign-in screen makes its own.")
};

struct ClienteNasForaneo
{
    Q_GADGET
    QML_FOREIGN(ClienteNas)
    QML_NAMED_ELEMENT(ClienteNas)
    QML_UNCREATABLE("The account store makes the NAS clients.")
};

struct TextosDeEntrarForaneos
{
    Q_GADGET
    QML_FOREIGN(TextosDeEntrar)
    QML_NAMED_ELEMENT(TextosDeEntrar)
    QML_SINGLETON
};

struct CuentaNasForanea
{
    Q_GADGET
    QML_FOREIGN(CuentaNas)
    QML_VALUE_TYPE(cuentaNas)
};
