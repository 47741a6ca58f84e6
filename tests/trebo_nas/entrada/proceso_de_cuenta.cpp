// A second program of the same account, as docs-cli is beside the app: starts a session over the
// storage folder it is given (restoring the stored account, which renews its tokens), asks the NAS
// who is signed in, prints the user and exits 0; exits 1 when it ends up signed out.
#include "almacen_en_carpeta.h"
#include "en_curso.h"

#include "entrada/eventos_de_plataforma.h"
#include "entrada/sesion_nas.h"
#include "red/cliente_nas.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QCoro::Task<QString> usuarioDeLaSesion(SesionNas *sesion)
{
    co_await sesion->arrancar();
    if (sesion->estado() != SesionNas::Estado::adentro)
        co_return QString();
    const std::shared_ptr<ClienteNas> cliente = sesion->cliente();
    const PersonaNas persona = co_await cliente->yo();
    co_return persona.usuario;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The organisation and name of the app and of docs-cli: their lock files live in its data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Ondrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Docs"));
    if (argc != 2) {
        std::fprintf(stderr, "uso: proceso_de_cuenta CARPETA\n");
        return 2;
    }
    EventosDePlataforma eventos;
    OpcionesSesion opciones;
    opciones.almacen = std::make_shared<AlmacenEnCarpeta>(QString::fromLocal8Bit(argv[1]));
    opciones.eventos = &eventos;
    SesionNas sesion(std::move(opciones));
    EnCurso<QString> usuario(usuarioDeLaSesion(&sesion));
    if (!usuario.esperar(std::chrono::seconds(60)))
        return 3;
    try {
        const QString leido = usuario.valor();
        if (leido.isEmpty())
            return 1;
        std::printf("%s\n", qPrintable(leido));
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
