#pragma once

#include "red_falsa.h"

#include "red/plazos.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// Answers of a Docs server, for scripting the fake network.
namespace nas_falso {

inline constexpr auto identidad = "nas-1";

// The health answer: {"estado":"ok"} plus "nas" and "llegada" when given.
Contestacion salud(const QString &nas = QString::fromLatin1(identidad), const QString &llegada = {});
// A session answer with the given tokens.
Contestacion sesion(const QString &acceso, const QString &renovacion, int venceEnSegundos = 900,
                    const QString &nas = QString::fromLatin1(identidad));
Contestacion vacia(int estado = 200);
bool esSalud(const PedidoFalso &pedido);
// A NAS without identity that takes "acceso-2" after a renewal (which answers in 30 ms) and answers
// every other request with {"ok":true}.
Contestacion queRenueva(const PedidoFalso &pedido);

// Short limits and a clock the test moves by hand; both restored when it goes.
class Ambiente
{
public:
    Ambiente();
    ~Ambiente();
    static inline QDateTime ahora;
    static void avanzar(qint64 segundos) { ahora = ahora.addSecs(segundos); }

private:
    std::chrono::milliseconds pedido_, docs_, reintento_, subida_, puerta_, medida_;
};

} // namespace nas_falso
