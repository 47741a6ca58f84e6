/*
 * Starts a demo server in a temporary folder, signs in to it and reads one folder, so that QML
 * scenes can show real server content. Each step of the start needs the one before: folder,
 * server, session, preferences, scope, listing. The files found are kept in a list, and later
 * lookups by name read that list without asking the server again. A start that stops early leaves
 * the scope null.
 */
#include "servidor_de_muestra.h"

#include "docs_ondrel/servicios/carpeta_temporal_privada.h"
#include "en_curso.h"
#include "servidor_prueba/servidor.h"
#include "sesion_de_prueba.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

struct ServidorDeMuestra::Datos
{
    QTemporaryDir raiz;
    std::unique_ptr<prueba::ServidorPrueba> servidor;
    std::unique_ptr<ClienteNasDocs> nas;
    std::unique_ptr<Preferencias> preferencias;
    std::unique_ptr<AlcanceDocs> alcance;
    QList<Entrada> familia;

    bool arrancar()
    {
        if (!raiz.isValid())
            return false;
        prueba::OpcionesServidor opciones;
        opciones.raiz = raiz.filePath(u"servidor"_s);
        opciones.demo = true;
        servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
        if (!servidor->arrancar())
            return false;
        nas = entrarEn(servidor->direccion(), prueba::demo::usuarioAna, prueba::demo::claveAna);
        if (!nas)
            return false;
        preferencias = std::make_unique<Preferencias>(
            std::make_unique<QSettings>(raiz.filePath(u"preferencias.ini"_s), QSettings::IniFormat));
        PlataformaDocs plataforma;
        plataforma.temporal = std::make_shared<CarpetaTemporalPrivada>(raiz.filePath(u"temporal"_s));
        // The scope gets raw pointers to the session and the preferences, so both must outlive it.
        alcance = std::make_unique<AlcanceDocs>(nas.get(), preferencias.get(), u"ana"_s, plataforma);
        const QString carpeta = u"/"_s + QString::fromUtf8(prueba::demo::carpetaFamilia);
        const Contenido contenido = esperarTarea(alcance->cliente()->carpeta(carpeta), std::chrono::seconds(30));
        for (const Entrada &e : contenido.entradas())
            if (!e.carpeta())
                familia.append(e);
        return true;
    }
};

ServidorDeMuestra::ServidorDeMuestra()
    : QObject(QCoreApplication::instance())
    , d(std::make_unique<Datos>())
{
    try {
        if (!d->arrancar())
            std::fputs("capturas: the sample server did not start\n", stderr);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "capturas: the sample server failed: %s\n", e.what());
        // The listing can throw after the scope exists; dropping it keeps alcance() null after a
        // failed start.
        d->alcance.reset();
    }
}

ServidorDeMuestra::~ServidorDeMuestra()
{
    // Users go before what they use: the scope, then the session, then the server, which may be
    // null.
    d->alcance.reset();
    d->nas.reset();
    if (d->servidor)
        d->servidor->parar();
}

ServidorDeMuestra *ServidorDeMuestra::create(QQmlEngine *, QJSEngine *)
{
    static ServidorDeMuestra *unico = new ServidorDeMuestra;
    // The application object is the parent and deletes it, so the QML engine must not.
    QJSEngine::setObjectOwnership(unico, QJSEngine::CppOwnership);
    return unico;
}

AlcanceDocs *ServidorDeMuestra::alcance() const
{
    return d->alcance.get();
}

// Gives an invalid QVariant when no file has that name; subfolders were left out of the list at
// the start.
QVariant ServidorDeMuestra::archivo(const QString &nombre) const
{
    for (const Entrada &e : d->familia)
        if (e.nombre() == nombre)
            return QVariant::fromValue(e);
    return {};
}
