/*
 * Builds the NAS failure, with its text encoded once at construction so that what() only returns a
 * pointer.
 */
#include "red/error_nas.h"

// texto() reads the other two fields, so textoUtf8_ must stay declared after them.
ErrorNas::ErrorNas(QString codigo, int estadoHttp)
    : codigo_(std::move(codigo)), estadoHttp_(estadoHttp), textoUtf8_(texto().toUtf8())
{
}

QString ErrorNas::texto() const
{
    return QStringLiteral("ErrorNas(%1, %2)").arg(codigo_).arg(estadoHttp_);
}

ErrorNas ErrorNas::sinConexion() { return {QStringLiteral("sin_conexion"), 0}; }
ErrorNas ErrorNas::nasCambio() { return {QStringLiteral("nas_cambio"), 0}; }
ErrorNas ErrorNas::nasSinComprobar() { return {QStringLiteral("nas_sin_comprobar"), 0}; }
ErrorNas ErrorNas::sesionVencida() { return {QStringLiteral("sesion_vencida"), 401}; }
