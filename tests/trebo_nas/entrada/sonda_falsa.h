#pragma once

#include "entrada/buscador_del_nas.h"

#include <QCoro/QCoroTimer>
#include <QHash>
#include <QStringList>

#include <chrono>
#include <memory>

// The health probe of a searcher, scripted: which addresses answer, how, and after how long. The
// rest stay silent until their limit. Nothing is sent anywhere; it records what was probed and how
// many probes were under way at most.
struct SondaFalsa {
    struct Respuesta {
        RespuestaDeSalud salud;
        std::chrono::milliseconds demora{0};
    };

    QHash<QString, Respuesta> respuestas; // by address text
    std::chrono::milliseconds silencio{20};
    QStringList medidas;
    int enVuelo = 0;
    int maximo = 0;

    void contesta(const QString &direccion, std::chrono::milliseconds demora = std::chrono::milliseconds(0),
                  std::optional<Llegada> llegada = std::nullopt)
    {
        respuestas.insert(direccion, {RespuestaDeSalud{true, llegada, std::nullopt}, demora});
    }

    static QCoro::Task<RespuestaDeSalud> medir(std::shared_ptr<SondaFalsa> sonda, QUrl direccion)
    {
        const QString texto = textoDeDireccion(direccion);
        sonda->medidas.append(texto);
        sonda->maximo = std::max(sonda->maximo, ++sonda->enVuelo);
        const auto it = sonda->respuestas.constFind(texto);
        const Respuesta respuesta = it != sonda->respuestas.cend() ? *it : Respuesta{{}, sonda->silencio};
        co_await QCoro::sleepFor(respuesta.demora);
        --sonda->enVuelo;
        co_return respuesta.salud;
    }

    static std::unique_ptr<BuscadorDelNas> buscador(std::shared_ptr<SondaFalsa> sonda, QStringList ips)
    {
        return std::make_unique<BuscadorDelNas>([sonda](QUrl direccion) { return medir(sonda, std::move(direccion)); },
                                                [ips] { return ips; });
    }
};
