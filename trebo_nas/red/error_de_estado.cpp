/*
 * Maps an HTTP error status to a Qt network error with a single stateless switch.
 */
#include "red/error_de_estado.h"

QNetworkReply::NetworkError errorDeEstadoHttp(int estado)
{
    switch (estado) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        // Statuses without a case split around 500, which has its own: 502 gives
        // UnknownServerError and 422 gives UnknownContentError. A value below 400 would also end
        // as UnknownContentError.
        return estado > 500 ? QNetworkReply::UnknownServerError : QNetworkReply::UnknownContentError;
    }
}
