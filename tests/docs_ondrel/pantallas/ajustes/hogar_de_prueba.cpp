/*
 * Starts a demo server inside a temporary folder and signs people in to it. arrancar goes from
 * server to preferences to session, because entrarComo needs the address of the first and a
 * pointer to the second. The lookups wait for the server's answer, so they give its present data.
 */
#include "hogar_de_prueba.h"

#include "en_curso.h"
#include "sesion_de_prueba.h"

#include <QSettings>

using namespace Qt::StringLiterals;

bool HogarDePrueba::arrancar()
{
    if (!raiz.isValid())
        return false;
    prueba::OpcionesServidor opciones;
    opciones.raiz = raiz.filePath(u"servidor"_s);
    opciones.demo = true;
    opciones.iteracionesClave = 1000;
    servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
    if (!servidor->arrancar())
        return false;
    preferencias = std::make_unique<Preferencias>(
        std::make_unique<QSettings>(raiz.filePath(u"preferencias.ini"_s), QSettings::IniFormat));
    entrarComo(prueba::demo::usuarioAna, prueba::demo::claveAna);
    return true;
}

void HogarDePrueba::entrarComo(const char *usuario, const char *clave)
{
    // The scope holds a plain pointer to nas, so it goes before nas is replaced.
    alcance.reset();
    nas = entrarEn(servidor->direccion(), usuario, clave);
    alcance = std::make_unique<AlcanceDocs>(nas.get(), preferencias.get(), QString::fromUtf8(usuario),
                                            PlataformaDocs{});
}

qint64 HogarDePrueba::idDePersona(const QString &usuario)
{
    for (const PersonaNas &p : esperarTarea(alcance->casa().personas())) {
        if (p.usuario == usuario)
            return p.id;
    }
    // 0 means that nobody has that email.
    return 0;
}

qint64 HogarDePrueba::idDeCarpeta(const QString &nombre)
{
    for (const CarpetaDeLaCasa &c : esperarTarea(alcance->casa().carpetas())) {
        if (c.nombre() == nombre)
            return c.id();
    }
    return 0;
}

QStringList HogarDePrueba::lugaresDe(const QString &usuario, const QString &clave)
{
    // A session of its own, so the person signed in to alcance stays the same.
    auto otro = entrarEn(servidor->direccion(), usuario.toUtf8().constData(), clave.toUtf8().constData());
    ClienteDocs docs(otro.get());
    QStringList nombres;
    for (const Lugar &l : esperarTarea(docs.lugares()))
        nombres.append(l.nombre());
    return nombres;
}
