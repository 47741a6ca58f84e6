#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <string>

namespace prueba {

// The answers given to requests that carried "Vantic-Una-Vez", so that a request repeated with
// the same key gets the first answer again instead of changing things twice. A key is bound to
// its request (who, method, path, query, body): the same key on another request is refused.
// Not thread-safe: the server's lock guards it.
class MemoriaUnaVez
{
public:
    struct Respuesta
    {
        int estado = 200;
        std::string cuerpo;
        std::string tipo;
    };
    enum class Hallazgo { nueva, repetida, ajena };

    Hallazgo buscar(const QString &llave, const QString &huella, Respuesta *respuesta) const;
    void guardar(const QString &llave, const QString &huella, Respuesta respuesta, qint64 ahora);
    void olvidarViejas(qint64 ahora);

private:
    struct Guardada
    {
        QString huella;
        Respuesta respuesta;
        qint64 cuando = 0;
    };
    QHash<QString, Guardada> m_guardadas;
    QList<QString> m_orden; // oldest first
};

} // namespace prueba
