/*
 * Prepares a passkey sign-in and finishes it. The caller creates a verifier, sends its hash from
 * retoDe through the page's parameters, and later gives canjearLlave the page's code with that
 * same verifier. Nothing here keeps the verifier, so the caller must hold it between the two
 * steps.
 */
#include "red/cliente_llaves.h"

#include "red/con_llave.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QStringList>

namespace {

constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// application/x-www-form-urlencoded: unreserved characters as they are, a space as "+", the rest
// percent-encoded.
QString enFormulario(const QString &texto)
{
    // Spaces are left alone first and replaced last. A literal "+" is already "%2B" by then, so "a
    // b+c" becomes "a+b%2Bc".
    return QString::fromLatin1(texto.toUtf8().toPercentEncoding(" ").replace(' ', '+'));
}

} // namespace

QString LlavesDelCliente::verificadorNuevo()
{
    QByteArray azar(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(azar.begin(), azar.end());
    return QString::fromLatin1(azar.toBase64(base64url));
}

QString LlavesDelCliente::retoDe(const QString &verificador)
{
    const QByteArray resumen = QCryptographicHash::hash(verificador.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(resumen.toBase64(base64url));
}

QUrl LlavesDelCliente::paginaDeLlave(const ClienteNas &cliente, const Parametros &parametros)
{
    QUrl pagina = cliente.base();
    QString ruta = pagina.path();
    // "/docs" and "/docs/" both end as "/docs/llave"; an empty path gives "/llave".
    if (ruta.endsWith(QLatin1Char('/')))
        ruta.chop(1);
    pagina.setPath(ruta + QStringLiteral("/llave"));
    pagina.setQuery(QString());

    QStringList pares;
    for (const auto &[clave, valor] : parametros)
        pares << enFormulario(clave) + QLatin1Char('=') + enFormulario(valor);
    pares << QStringLiteral("app=") + enFormulario(cliente.app().id);
    // The pairs are already percent-encoded, and tolerant mode keeps those sequences; decoded mode
    // would turn "%2B" into "%252B".
    pagina.setFragment(pares.join(QLatin1Char('&')), QUrl::TolerantMode);
    return pagina;
}

QCoro::Task<ClienteNas::Sesion> LlavesDelCliente::canjearLlave(ClienteNas &cliente, QString codigo,
                                                               QString verificador)
{
    const QUrl destino = cliente.urlEn(cliente.base(), QStringLiteral("/api/sesion/llave/canjear"));
    ClienteNas::Encabezados encabezados = cliente.deEsteDispositivo();
    encabezados.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    const QByteArray cuerpo = QJsonDocument(QJsonObject{
                                                {QStringLiteral("codigo"), codigo},
                                                {QStringLiteral("verificador"), verificador},
                                            })
                                  .toJson(QJsonDocument::Compact);

    Pedido pedido([destino, encabezados, cuerpo](ConLlave &http, const QUrl &) {
        QNetworkRequest peticion(destino);
        ClienteNas::ponerEncabezados(peticion, encabezados);
        return http.post(peticion, cuerpo);
    });
    OpcionesDeEnvio opciones;
    // With no fallback and no one-time key, enviar fails after a time-out instead of posting the
    // code again.
    opciones.otraDireccion = false;
    const QJsonObject respuesta = co_await cliente.enviar(std::move(pedido), opciones);
    // The request went to the base address, so that is the address guardarSesion may mark as
    // proven.
    co_return cliente.guardarSesion(respuesta, cliente.base());
}
