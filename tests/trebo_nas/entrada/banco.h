#pragma once

#include "en_curso.h"
#include "entrada/almacen_en_memoria.h"
#include "entrada/eventos_de_plataforma.h"
#include "entrada/sesion_nas.h"
#include "nas_falso.h"
#include "red/cliente_nas.h"

#include <QUrl>

#include <chrono>
#include <memory>

// Everything a session needs for a unit test: storage in memory, platform events driven by hand
// and Docs servers on a fake network. Two servers are ready: "uno" on the home network with the
// people ana, beto and caro, and "dos" behind Tailscale over https with dani.
struct Banco {
    static QUrl uno() { return QUrl(QStringLiteral("http://uno.local:8091")); }
    static QUrl dos() { return QUrl(QStringLiteral("https://dos.ejemplo.ts.net")); }

    Banco()
    {
        NasDePrueba &nasUno = nases.en(uno());
        nasUno.nas = QStringLiteral("nas-uno");
        nasUno.personas.insert(QStringLiteral("ana@casa.test"), {1, QStringLiteral("Ana"), QStringLiteral("clave-ana"), QStringLiteral("administrador")});
        nasUno.personas.insert(QStringLiteral("beto@casa.test"), {2, QStringLiteral("Beto"), QStringLiteral("clave-beto"), QStringLiteral("usuario")});
        nasUno.personas.insert(QStringLiteral("caro@casa.test"), {3, QStringLiteral("Caro"), QStringLiteral("clave-caro"), QStringLiteral("invitado")});
        NasDePrueba &nasDos = nases.en(dos());
        nasDos.nas = QStringLiteral("nas-dos");
        nasDos.personas.insert(QStringLiteral("dani@otra.test"), {1, QStringLiteral("Dani"), QStringLiteral("clave-dani"), QStringLiteral("usuario")});
        nueva();
    }

    FabricaDeClientes fabrica()
    {
        return [red = &nases.red()](OpcionesCliente opciones) {
            opciones.red = red;
            return std::make_unique<ClienteNas>(std::move(opciones));
        };
    }

    // A new session over the same storage and servers: what a program restart sees.
    SesionNas &nueva(std::chrono::milliseconds latido = std::chrono::seconds(60))
    {
        sesion.reset();
        OpcionesSesion opciones;
        opciones.fabrica = fabrica();
        opciones.almacen = almacen;
        opciones.eventos = &eventos;
        opciones.latido = latido;
        opciones.buscador = buscador;
        sesion = std::make_unique<SesionNas>(std::move(opciones));
        return *sesion;
    }

    // Signs in through the session, adding an account when one is already signed in.
    void entrar(const QUrl &direccion, const QString &usuario)
    {
        if (sesion->estado() == SesionNas::Estado::adentro)
            sesion->agregarCuenta();
        const QString clave = nases.en(direccion).personas.value(usuario).clave;
        esperarTarea(sesion->entrar(direccion, usuario, clave));
    }

    std::optional<CuentaNas> cuentaDe(const QString &usuario) const
    {
        for (const CuentaNas &cuenta : sesion->cuentas()->lista()) {
            if (cuenta.usuario() == usuario)
                return cuenta;
        }
        return std::nullopt;
    }

    std::shared_ptr<AlmacenEnMemoria> almacen = std::make_shared<AlmacenEnMemoria>();
    NasFalso nases;
    EventosDePlataforma eventos;
    std::function<std::unique_ptr<BuscadorDelNas>()> buscador;
    std::unique_ptr<SesionNas> sesion;
};
