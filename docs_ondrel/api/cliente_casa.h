#pragma once

#include "docs_api_export.h"
#include "docs_ondrel/api/carpeta_de_la_casa.h"
#include "docs_ondrel/api/carpeta_del_nas.h"
#include "red/persona_nas.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QPointer>
#include <optional>

class ClienteNasDocs;

// The household administration API: its people and their roles, the household folders and who
// sees each, the NAS folder browser, and the connection of a person's own NAS space. It keeps
// nothing but the NAS client it sends through; failures are those of pedirJson.
class DOCS_API_EXPORT ClienteCasa
{
public:
    explicit ClienteCasa(ClienteNasDocs *nas);

    QCoro::Task<QList<PersonaNas>> personas();
    // `usuario` is the new person's email address, `clave` their first password.
    QCoro::Task<PersonaNas> agregarPersona(QString nombre, QString usuario, QString clave, QString rol);
    QCoro::Task<void> eliminarPersona(qint64 id);
    QCoro::Task<PersonaNas> cambiarRol(qint64 id, QString rol);
    QCoro::Task<void> carpetasDePersona(qint64 id, QList<qint64> carpetas);
    QCoro::Task<void> desconectarEspacioDe(qint64 id);

    QCoro::Task<QList<CarpetaDeLaCasa>> carpetas();
    // The new folder's id.
    QCoro::Task<qint64> agregarCarpeta(QString ruta);
    // Sends only the values given.
    QCoro::Task<void> cambiarCarpeta(qint64 id, std::optional<QString> nombre,
                                     std::optional<bool> paraTodos = {},
                                     std::optional<QList<qint64>> personas = {});
    QCoro::Task<void> quitarCarpeta(qint64 id);
    // "" is the top of the NAS.
    QCoro::Task<QList<CarpetaDelNas>> explorarNas(QString ruta);

    QCoro::Task<PersonaNas> yo();
    // `usuario` and `clave` are the person's NAS account; gives the connected space ("" when none).
    QCoro::Task<QString> conectarEspacio(QString usuario, QString clave);
    QCoro::Task<void> desconectarEspacio();

private:
    QCoro::Task<std::optional<QJsonValue>> pedir(QByteArray metodo, QString ruta,
                                                 std::optional<QJsonObject> json = {},
                                                 QList<std::pair<QString, QString>> consulta = {});

    QPointer<ClienteNasDocs> m_nas;
};
