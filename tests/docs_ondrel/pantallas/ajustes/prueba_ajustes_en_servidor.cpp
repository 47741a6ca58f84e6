/*
 * Drives the state objects behind the settings screens against a demo server that is started anew
 * for each test function. A test usually gives the object its scope, then its person or folder,
 * calls an action and waits until it is no longer busy or a signal arrives. Signal spies record
 * the messages and outcomes, while the helpers ask the server again, which tells what was saved
 * from what is merely shown. Forced failures on chosen paths show how a change is taken back.
 */
#include "prueba_ajustes_en_servidor.h"

#include "docs_ondrel/pantallas/ajustes/carpetas_del_nas.h"
#include "docs_ondrel/pantallas/ajustes/conexion_de_espacio.h"
#include "docs_ondrel/pantallas/ajustes/espacio_propio.h"
#include "docs_ondrel/pantallas/ajustes/estado_de_carpeta_de_la_casa.h"
#include "docs_ondrel/pantallas/ajustes/estado_de_persona.h"
#include "docs_ondrel/pantallas/ajustes/lista_de_carpetas_de_la_casa.h"
#include "docs_ondrel/pantallas/ajustes/lista_de_personas.h"
#include "docs_ondrel/pantallas/ajustes/nueva_persona.h"
#include "docs_ondrel/pantallas/ajustes/registros_en_qml.h"
#include "en_curso.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace prueba;

namespace {
// The text expected when a forced 500 comes with an HTML body: none of that body reaches the
// person.
const QString fallaGeneral = u"That didn't work. Try again in a moment."_s;

// Gives the first row whose clave holds valor, or an empty map. Reading from an empty map gives an
// invalid QVariant, which turns into false or an empty string.
QVariantMap filaCon(const QVariantList &filas, const QString &clave, const QVariant &valor)
{
    for (const QVariant &f : filas) {
        if (f.toMap().value(clave) == valor)
            return f.toMap();
    }
    return {};
}

// Asks the server on each call, so it shows what is saved at that moment. The map has the form
// that ponerPersona takes, and it is empty when nobody has that email.
QVariantMap personaDe(HogarDePrueba &h, const QString &usuario)
{
    for (const PersonaNas &p : esperarTarea(h.alcance->casa().personas())) {
        if (p.usuario == usuario)
            return RegistrosEnQml::persona(p);
    }
    return {};
}

// Looks the folder up by the name shown in Docs, not by its path, so a renamed folder is found
// under its new name. An empty map means that the server no longer lists that name.
QVariantMap carpetaDe(HogarDePrueba &h, const QString &nombre)
{
    for (const CarpetaDeLaCasa &c : esperarTarea(h.alcance->casa().carpetas())) {
        if (c.nombre() == nombre)
            return RegistrosEnQml::carpeta(c);
    }
    return {};
}
} // namespace

// Runs before each test function. When the server doesn't start, the failed check makes Qt Test
// skip that function.
void PruebaAjustesEnServidor::init()
{
    h = std::make_unique<HogarDePrueba>();
    QVERIFY(h->arrancar());
}

void PruebaAjustesEnServidor::cleanup()
{
    // The members go in reverse order of declaration: the scope first, then the preferences, the
    // session and the server, and the temporary folder last. The state objects are local to the
    // tests, so they are gone by now.
    h.reset();
}

void PruebaAjustesEnServidor::listaDePersonas()
{
    ListaDePersonas lista;
    lista.ponerAlcance(h->alcance.get());
    lista.ponerMiId(h->idDePersona(QString::fromLatin1(demo::usuarioAna)));
    // Loading is already true before recargar is called, so a list without rows isn't taken for a
    // household without people.
    QVERIFY(lista.cargando());
    lista.recargar();
    QTRY_VERIFY(!lista.cargando());
    QVERIFY(!lista.error());
    const QVariantList filas = lista.filas();
    QCOMPARE(filas.size(), 3);
    // The "(you)" comes from the id given to ponerMiId above; the other people's rows carry the
    // bare name.
    const QVariantMap ana = filaCon(filas, u"titulo"_s, u"Ana Demo (you)"_s);
    QCOMPARE(ana.value(u"subtitulo"_s).toString(), u"ana@casa.test · Administrator"_s);
    QCOMPARE(ana.value(u"inicial"_s).toString(), u"A"_s);
    QCOMPARE(filaCon(filas, u"titulo"_s, u"Caro Demo"_s).value(u"subtitulo"_s).toString(),
             u"caro@casa.test · Guest"_s);

    // A failed load offers to try again, and the retry loads.
    h->servidor->forzarEstado(u"/api/personas"_s, 500, u"<p>no</p>"_s);
    lista.recargar();
    QTRY_VERIFY(!lista.cargando());
    QVERIFY(lista.error());
    // The three rows loaded before are gone after the failure, so old data doesn't stay next to
    // the error.
    QVERIFY(lista.filas().isEmpty());
    h->servidor->limpiarFallas();
    lista.recargar();
    QTRY_VERIFY(!lista.cargando());
    QCOMPARE(lista.filas().size(), 3);
}

void PruebaAjustesEnServidor::agregarPersonaYDarleCarpetas()
{
    // The administrator adds Dora, typed carelessly.
    NuevaPersona nueva;
    nueva.ponerAlcance(h->alcance.get());
    nueva.ponerNombre(u"  Dora Nueva "_s);
    nueva.ponerCorreo(u"  Dora@Casa.Test "_s);
    // The blanks belong to the password. The name and the email are trimmed, and the email goes to
    // lower case, but the password is kept as typed: Dora signs in with " clave-dora " at the end
    // of this test.
    nueva.ponerClave(u" clave-dora "_s);
    nueva.ponerRol(u"usuario"_s);
    QSignalSpy agregada(&nueva, &NuevaPersona::agregada);
    nueva.agregar();
    // agregar returns while the request is still under way. Nothing has run the event loop yet, so
    // the busy state can be checked here without a wait.
    QVERIFY(nueva.ocupado());
    QTRY_COMPARE(agregada.size(), 1);
    QVERIFY(!nueva.ocupado());
    QCOMPARE(nueva.error(), QString());
    const QVariantMap dora = agregada.first().first().toMap();
    QCOMPARE(dora.value(u"usuario"_s).toString(), u"dora@casa.test"_s);
    QCOMPARE(dora.value(u"nombre"_s).toString(), u"Dora Nueva"_s);
    const qint64 anaId = h->idDePersona(QString::fromLatin1(demo::usuarioAna));

    // On Dora's screen the administrator checks "Fotos".
    EstadoDePersona persona;
    persona.ponerAlcance(h->alcance.get());
    persona.ponerPersona(dora);
    persona.ponerMiId(anaId);
    QVERIFY(!persona.soyYo());
    QVERIFY(persona.puedeCambiarRol());
    QCOMPARE(persona.tituloEspacio(), u"Not connected"_s);
    QCOMPARE(persona.subtituloEspacio(), u"Dora Nueva connects it in Settings with their NAS user."_s);
    persona.pedirCarpetas();
    QTRY_VERIFY(!persona.cargandoCarpetas());
    const qint64 fotos = h->idDeCarpeta(QString::fromLatin1(demo::carpetaFotos));
    const QVariantMap familia = filaCon(persona.carpetas(), u"nombre"_s, QString::fromLatin1(demo::carpetaFamilia));
    // "Familia" is for the whole household, so its row is checked but can't be changed. It doesn't
    // count in marcadas, which is empty below because it holds the folders given to this person
    // one by one.
    QVERIFY(familia.value(u"marcada"_s).toBool());
    QVERIFY(familia.value(u"inerte"_s).toBool());
    QCOMPARE(familia.value(u"subtitulo"_s).toString(), u"Whole household"_s);
    QVERIFY(persona.marcadas()->isEmpty());
    QSignalSpy lugares(&persona, &EstadoDePersona::lugaresCambiados);
    persona.marcar(fotos, true);
    QTRY_VERIFY(!persona.ocupado());
    QVERIFY(persona.marcadas()->contains(fotos));
    // Dora's own places did not change for the administrator.
    QCOMPARE(lugares.size(), 0);

    // The administrator adds a NAS folder two levels down and gives it to Dora.
    CarpetasDelNas arriba;
    arriba.ponerAlcance(h->alcance.get());
    arriba.pedir();
    QTRY_VERIFY(!arriba.cargando());
    const QVariantMap publico = filaCon(arriba.filas(), u"nombre"_s, u"Público"_s);
    QVERIFY(publico.value(u"entrable"_s).toBool());
    CarpetasDelNas adentro;
    adentro.ponerAlcance(h->alcance.get());
    // Going down one level takes a second object, which gets the map from the row that was
    // entered.
    adentro.ponerCarpeta(publico.value(u"carpeta"_s).toMap());
    adentro.pedir();
    QTRY_VERIFY(!adentro.cargando());
    const QVariantMap peliculas = filaCon(adentro.filas(), u"nombre"_s, u"Películas"_s);
    QVERIFY(peliculas.value(u"agregable"_s).toBool());

    ListaDeCarpetasDeLaCasa lista;
    lista.ponerAlcance(h->alcance.get());
    QSignalSpy abrir(&lista, &ListaDeCarpetasDeLaCasa::abrir);
    QSignalSpy avisos(&lista, &ListaDeCarpetasDeLaCasa::aviso);
    QSignalSpy lugaresDeLista(&lista, &ListaDeCarpetasDeLaCasa::lugaresCambiados);
    // "added" is said once the list fetched again shows the new folder.
    qsizetype filasAlAvisar = -1;
    // The count is taken inside the signal, at the very moment of the message. It must be 3, the
    // two folders of the demo and the new one; 2 would mean that the message came before the list
    // was loaded again.
    connect(&lista, &ListaDeCarpetasDeLaCasa::aviso, this, [&] { filasAlAvisar = lista.filas().size(); });
    lista.agregar(peliculas.value(u"carpeta"_s).toMap());
    // abrir is the one signal waited for. The message, lugaresCambiados and the end of the loading
    // are checked right after it without a wait, so they have to come no later than abrir.
    QTRY_COMPARE(abrir.size(), 1);
    QCOMPARE(avisos.first().first().toString(), u"Folder “Películas” added"_s);
    QCOMPARE(filasAlAvisar, 3);
    QCOMPARE(lugaresDeLista.size(), 1);
    QVERIFY(!lista.cargando());
    QCOMPARE(lista.filas().size(), 3);
    const QVariantMap nueva_carpeta = abrir.first().first().toMap();
    QCOMPARE(nueva_carpeta.value(u"ruta"_s).toString(), u"/Público/Películas"_s);

    EstadoDeCarpetaDeLaCasa carpeta;
    carpeta.ponerAlcance(h->alcance.get());
    carpeta.ponerCarpeta(nueva_carpeta);
    carpeta.ponerMiId(anaId);
    carpeta.pedirPersonas();
    QTRY_VERIFY(!carpeta.cargandoPersonas());
    // The three people of the demo and Dora. Ana is unchecked because adding a folder doesn't give
    // it to the administrator who adds it.
    QCOMPARE(carpeta.personas().size(), 4);
    QCOMPARE(filaCon(carpeta.personas(), u"titulo"_s, u"Ana Demo (you)"_s).value(u"marcada"_s).toBool(), false);
    carpeta.marcar(dora.value(u"id"_s).toLongLong(), true);
    QTRY_VERIFY(!carpeta.ocupado());
    QVERIFY(filaCon(carpeta.personas(), u"usuario"_s, u"dora@casa.test"_s).value(u"marcada"_s).toBool());

    // Dora signs in on another client and finds both folders among her places.
    const QStringList suyos = h->lugaresDe(u"dora@casa.test"_s, u" clave-dora "_s);
    // The three folders reach Dora by different ways: "Fotos" was checked on her screen,
    // "Películas" on the folder's screen, and "Familia" is for the whole household.
    QVERIFY2(suyos.contains(QString::fromLatin1(demo::carpetaFotos)), qPrintable(suyos.join(u',')));
    QVERIFY2(suyos.contains(u"Películas"_s), qPrintable(suyos.join(u',')));
    QVERIFY2(suyos.contains(QString::fromLatin1(demo::carpetaFamilia)), qPrintable(suyos.join(u',')));
}

void PruebaAjustesEnServidor::agregarPersonaRechazada()
{
    NuevaPersona nueva;
    nueva.ponerAlcance(h->alcance.get());
    // Incomplete: nothing is sent.
    nueva.ponerCorreo(u"dora@casa"_s);
    nueva.agregar();
    QCOMPARE(nueva.error(), u"That email isn't valid"_s);
    QVERIFY(!nueva.ocupado());
    // The count shows that the email was turned down before a request was made, not by the server.
    QCOMPARE(h->servidor->pedidosA(u"/api/personas"_s), 0);
    // Any edit clears the message.
    nueva.ponerNombre(u"Beto otra vez"_s);
    QCOMPARE(nueva.error(), QString());
    // The server refuses an email already in use.
    nueva.ponerCorreo(u"BETO@casa.test"_s);
    nueva.ponerClave(u"12345678"_s);
    QSignalSpy agregada(&nueva, &NuevaPersona::agregada);
    nueva.agregar();
    // The wait is for the end of the request because agregada must not come. "BETO" in capitals is
    // still Beto's email, so case doesn't make it a new one.
    QTRY_VERIFY(!nueva.ocupado());
    QCOMPARE(nueva.error(), u"Someone already uses that email"_s);
    QCOMPARE(agregada.size(), 0);
}

void PruebaAjustesEnServidor::marcaVuelveSiElServidorSeNiega()
{
    const QVariantMap beto = personaDe(*h, QString::fromLatin1(demo::usuarioBeto));
    const qint64 fotos = h->idDeCarpeta(QString::fromLatin1(demo::carpetaFotos));
    EstadoDePersona persona;
    persona.ponerAlcance(h->alcance.get());
    persona.ponerPersona(beto);
    persona.ponerMiId(h->idDePersona(QString::fromLatin1(demo::usuarioAna)));
    persona.pedirCarpetas();
    QTRY_VERIFY(!persona.cargandoCarpetas());
    // Beto starts with "Fotos" checked, so unchecking it below is a real change that can be put
    // back.
    QVERIFY(persona.marcadas()->contains(fotos));

    // The failure is set on the path that saves Beto's folders. The path of Beto's own record is a
    // different one, and its requests are counted at the end of this part.
    h->servidor->forzarEstado(u"/api/personas/%1/carpetas"_s.arg(beto.value(u"id"_s).toLongLong()), 500,
                              u"<p>no</p>"_s);
    QSignalSpy avisos(&persona, &EstadoDePersona::aviso);
    persona.marcar(fotos, false);
    // Shown at once, and nothing else can start meanwhile.
    QVERIFY(persona.ocupado());
    QVERIFY(!persona.marcadas()->contains(fotos));
    QVERIFY(!filaCon(persona.carpetas(), u"id"_s, fotos).value(u"marcada"_s).toBool());
    QVERIFY(filaCon(persona.carpetas(), u"id"_s, fotos).value(u"inerte"_s).toBool());
    QVERIFY(!persona.puedeCambiarRol());
    persona.cambiarRol(u"invitado"_s);
    QTRY_VERIFY(!persona.ocupado());
    // Put back, with the reason.
    QVERIFY(persona.marcadas()->contains(fotos));
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(avisos.first().first().toString(), fallaGeneral);
    QCOMPARE(persona.persona().value(u"rol"_s).toString(), u"usuario"_s);
    // The role change asked for while busy was dropped, not queued: no request went out, the role
    // is still "usuario", and the one message is that of the failed folder change.
    QCOMPARE(h->servidor->pedidosA(u"/api/personas/%1"_s.arg(beto.value(u"id"_s).toLongLong())), 0);

    // With the server reachable again the change goes through, and the role too.
    h->servidor->limpiarFallas();
    persona.cambiarRol(u"invitado"_s);
    QTRY_VERIFY(!persona.ocupado());
    QCOMPARE(persona.persona().value(u"rol"_s).toString(), u"invitado"_s);
    // A guest has no NAS space to show, so this part goes away with the new role.
    QVERIFY(!persona.verEspacio());
}

void PruebaAjustesEnServidor::ultimoAdministrador()
{
    // Another administrator's screen of Ana, the only administrator: she can't stop being one.
    const QVariantMap ana = personaDe(*h, QString::fromLatin1(demo::usuarioAna));
    EstadoDePersona persona;
    persona.ponerAlcance(h->alcance.get());
    persona.ponerPersona(ana);
    // No person has the id -1, so the screen takes Ana for someone else. The rule about one's own
    // account then doesn't apply, and the refusal that comes is the one about the last
    // administrator.
    persona.ponerMiId(-1);
    QSignalSpy avisos(&persona, &EstadoDePersona::aviso);
    persona.cambiarRol(u"usuario"_s);
    QTRY_VERIFY(!persona.ocupado());
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(avisos.first().first().toString(),
             u"Docs needs someone to manage it: first make someone else an administrator."_s);
    QCOMPARE(persona.persona().value(u"rol"_s).toString(), u"administrador"_s);

    // On her own screen the role can't be changed at all, and she can't delete herself.
    persona.ponerMiId(ana.value(u"id"_s).toLongLong());
    QVERIFY(persona.soyYo());
    QVERIFY(!persona.puedeCambiarRol());
    QCOMPARE(persona.titulo(), u"Ana Demo (you)"_s);
    persona.eliminar();
    // ocupado would be true right after a request starts, so false here means that eliminar did
    // nothing.
    QVERIFY(!persona.ocupado());
}

void PruebaAjustesEnServidor::eliminarPersona()
{
    const QVariantMap caro = personaDe(*h, QString::fromLatin1(demo::usuarioCaro));
    EstadoDePersona persona;
    persona.ponerAlcance(h->alcance.get());
    persona.ponerPersona(caro);
    persona.ponerMiId(h->idDePersona(QString::fromLatin1(demo::usuarioAna)));
    QVERIFY(!persona.verEspacio());
    QSignalSpy avisos(&persona, &EstadoDePersona::aviso);
    QSignalSpy eliminada(&persona, &EstadoDePersona::eliminada);
    persona.eliminar();
    // The message is read without another wait, so it has to come no later than eliminada.
    QTRY_COMPARE(eliminada.size(), 1);
    QCOMPARE(avisos.first().first().toString(), u"Caro Demo was removed from Docs"_s);
    // idDePersona gives 0 when the server no longer lists the person.
    QCOMPARE(h->idDePersona(QString::fromLatin1(demo::usuarioCaro)), 0);
}

void PruebaAjustesEnServidor::borrarDuranteOtroCambioPideEsperar()
{
    // "Delete Person" confirmed while a role change is on its way.
    const QVariantMap caro = personaDe(*h, QString::fromLatin1(demo::usuarioCaro));
    EstadoDePersona persona;
    persona.ponerAlcance(h->alcance.get());
    persona.ponerPersona(caro);
    persona.ponerMiId(h->idDePersona(QString::fromLatin1(demo::usuarioAna)));
    QSignalSpy avisos(&persona, &EstadoDePersona::aviso);
    QSignalSpy eliminada(&persona, &EstadoDePersona::eliminada);
    persona.cambiarRol(u"usuario"_s);
    QVERIFY(persona.ocupado());
    // Unlike a role change, which is dropped in silence while busy, a confirmed deletion answers
    // at once with a message. It isn't kept for later either: once the role is saved, eliminada
    // hasn't come and Caro is still listed.
    persona.eliminar();
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(avisos.first().first().toString(), u"Wait for the change in progress"_s);
    QTRY_VERIFY(!persona.ocupado());
    QCOMPARE(eliminada.size(), 0);
    QVERIFY(h->idDePersona(QString::fromLatin1(demo::usuarioCaro)) != 0);

    // "Remove from Docs" confirmed while the folder is saving.
    EstadoDeCarpetaDeLaCasa carpeta;
    carpeta.ponerAlcance(h->alcance.get());
    carpeta.ponerCarpeta(carpetaDe(*h, QString::fromLatin1(demo::carpetaFotos)));
    QSignalSpy avisosDeCarpeta(&carpeta, &EstadoDeCarpetaDeLaCasa::aviso);
    QSignalSpy quitada(&carpeta, &EstadoDeCarpetaDeLaCasa::quitada);
    carpeta.cambiarParaTodos(true);
    QVERIFY(carpeta.ocupado());
    // The same rule holds for the folder: the message comes at once, and "Fotos" is still there
    // after the save ends.
    carpeta.quitar();
    QCOMPARE(avisosDeCarpeta.size(), 1);
    QCOMPARE(avisosDeCarpeta.first().first().toString(), u"Wait for the change in progress"_s);
    QTRY_VERIFY(!carpeta.ocupado());
    QCOMPARE(quitada.size(), 0);
    QVERIFY(!carpetaDe(*h, QString::fromLatin1(demo::carpetaFotos)).isEmpty());
}

void PruebaAjustesEnServidor::todaLaCasaGuardaLasPersonas()
{
    EstadoDeCarpetaDeLaCasa carpeta;
    carpeta.ponerAlcance(h->alcance.get());
    carpeta.ponerCarpeta(carpetaDe(*h, QString::fromLatin1(demo::carpetaFotos)));
    const QVariantList antes = carpeta.carpeta().value(u"personas"_s).toList();
    // Two people have the folder before the change. This list is the measure for the rest of the
    // test.
    QCOMPARE(antes.size(), 2);
    QSignalSpy lugares(&carpeta, &EstadoDeCarpetaDeLaCasa::lugaresCambiados);
    carpeta.cambiarParaTodos(true);
    // The switch shows the new value at once, before the server has answered.
    QVERIFY(carpeta.paraTodos());
    QTRY_VERIFY(!carpeta.ocupado());
    QCOMPARE(lugares.size(), 1);
    QVariantMap guardada = carpetaDe(*h, QString::fromLatin1(demo::carpetaFotos));
    QVERIFY(guardada.value(u"paraTodos"_s).toBool());
    // Opening the folder to the whole household leaves the list of people as it was. That is why
    // switching back gives it to the same two people without choosing them again.
    QCOMPARE(guardada.value(u"personas"_s).toList(), antes);
    carpeta.cambiarParaTodos(false);
    QTRY_VERIFY(!carpeta.ocupado());
    QCOMPARE(carpeta.carpeta().value(u"personas"_s).toList(), antes);
    guardada = carpetaDe(*h, QString::fromLatin1(demo::carpetaFotos));
    QVERIFY(!guardada.value(u"paraTodos"_s).toBool());
    QCOMPARE(guardada.value(u"personas"_s).toList(), antes);
}

void PruebaAjustesEnServidor::guardadoVuelveSiElServidorSeNiega()
{
    const QVariantMap fotos = carpetaDe(*h, QString::fromLatin1(demo::carpetaFotos));
    EstadoDeCarpetaDeLaCasa carpeta;
    carpeta.ponerAlcance(h->alcance.get());
    carpeta.ponerCarpeta(fotos);
    carpeta.ponerMiId(h->idDePersona(QString::fromLatin1(demo::usuarioAna)));
    carpeta.pedirPersonas();
    QTRY_VERIFY(!carpeta.cargandoPersonas());
    const QString ruta = u"/api/carpetas/%1"_s.arg(fotos.value(u"id"_s).toLongLong());
    // The answer is both delayed and failed, so the unchecked mark can be seen before it is put
    // back.
    h->servidor->demora(400, ruta);
    h->servidor->forzarEstado(ruta, 500, u"<p>no</p>"_s);
    QSignalSpy avisos(&carpeta, &EstadoDeCarpetaDeLaCasa::aviso);
    // The id is fetched before marcar because the lookup waits for the server. Placed after it,
    // that wait could let the save end before the busy state is checked.
    const qint64 beto = h->idDePersona(QString::fromLatin1(demo::usuarioBeto));
    carpeta.marcar(beto, false);
    QVERIFY(carpeta.ocupado());
    QVERIFY(!filaCon(carpeta.personas(), u"id"_s, beto).value(u"marcada"_s).toBool());
    // A second change waits for the first.
    carpeta.cambiarParaTodos(true);
    QVERIFY(!carpeta.paraTodos());
    QTRY_VERIFY(!carpeta.ocupado());
    QVERIFY(filaCon(carpeta.personas(), u"id"_s, beto).value(u"marcada"_s).toBool());
    // The whole map is compared with the one given at the start, so the failed save leaves no
    // trace in the other fields.
    QCOMPARE(carpeta.carpeta(), fotos);
    QCOMPARE(avisos.first().first().toString(), fallaGeneral);
    // The one message is that of the failed save. The second change was ignored without a word.
    QCOMPARE(avisos.size(), 1);
}

void PruebaAjustesEnServidor::renombrarYQuitar()
{
    EstadoDeCarpetaDeLaCasa carpeta;
    carpeta.ponerAlcance(h->alcance.get());
    carpeta.ponerCarpeta(carpetaDe(*h, QString::fromLatin1(demo::carpetaFotos)));
    QSignalSpy avisos(&carpeta, &EstadoDeCarpetaDeLaCasa::aviso);
    // The folder already has this name, so nothing is sent.
    carpeta.renombrar(u"Fotos"_s);
    QVERIFY(!carpeta.ocupado());
    carpeta.renombrar(u"  Álbumes "_s);
    // The new name shows at once and already without the blanks around it.
    QCOMPARE(carpeta.nombre(), u"Álbumes"_s);
    QTRY_VERIFY(!carpeta.ocupado());
    QCOMPARE(avisos.last().first().toString(), u"Renamed"_s);
    // Renaming touches the name in Docs alone; the path on the NAS is still "/Fotos".
    QCOMPARE(carpetaDe(*h, u"Álbumes"_s).value(u"ruta"_s).toString(), u"/Fotos"_s);

    QSignalSpy quitada(&carpeta, &EstadoDeCarpetaDeLaCasa::quitada);
    // Created after the renaming, so the single signal counted below belongs to quitar.
    QSignalSpy lugares(&carpeta, &EstadoDeCarpetaDeLaCasa::lugaresCambiados);
    carpeta.quitar();
    QTRY_COMPARE(quitada.size(), 1);
    QCOMPARE(lugares.size(), 1);
    QCOMPARE(avisos.last().first().toString(), u"“Álbumes” was removed from Docs"_s);
    QVERIFY(carpetaDe(*h, u"Álbumes"_s).isEmpty());
}

void PruebaAjustesEnServidor::elector()
{
    CarpetasDelNas arriba;
    arriba.ponerAlcance(h->alcance.get());
    // Without a folder the object stands for the top level and has fixed titles. With one, as with
    // vacia below, the title is the folder's name and the group shows its path.
    QCOMPARE(arriba.titulo(), u"Add Folder"_s);
    QCOMPARE(arriba.tituloDeGrupo(), u"NAS"_s);
    arriba.pedir();
    QTRY_VERIFY(!arriba.cargando());
    QVERIFY(!arriba.error());
    const QVariantMap fotos = filaCon(arriba.filas(), u"nombre"_s, QString::fromLatin1(demo::carpetaFotos));
    // A folder already in Docs stays in the list with the reason why it can't be added, instead of
    // being left out.
    QCOMPARE(fotos.value(u"porQueNo"_s).toString(), u"Already a household folder"_s);
    QVERIFY(!fotos.value(u"agregable"_s).toBool());

    // A level with nothing inside.
    CarpetasDelNas vacia;
    vacia.ponerAlcance(h->alcance.get());
    vacia.ponerCarpeta({{u"nombre"_s, u"Películas"_s}, {u"ruta"_s, u"/Público/Películas"_s}});
    QCOMPARE(vacia.titulo(), u"Películas"_s);
    QCOMPARE(vacia.tituloDeGrupo(), u"/Público/Películas"_s);
    vacia.pedir();
    QTRY_VERIFY(!vacia.cargando());
    QVERIFY(!vacia.error());
    // An empty level is a good answer: no rows and no error. The forced failure below has to be
    // told apart from it by error.
    QVERIFY(vacia.filas().isEmpty());

    h->servidor->forzarEstado(u"/api/carpetas/explorar"_s, 500, u"<p>no</p>"_s);
    vacia.pedir();
    QTRY_VERIFY(!vacia.cargando());
    QVERIFY(vacia.error());
}

void PruebaAjustesEnServidor::espacioPropio()
{
    // Signing in as Beto replaces the scope, so it comes before ponerAlcance; a pointer taken
    // earlier would be left dangling.
    h->entrarComo(demo::usuarioBeto, demo::claveBeto);
    EspacioPropio espacio;
    // Until the answer is known the subtitle is empty, so it doesn't claim that the space isn't
    // connected.
    QCOMPARE(espacio.subtitulo(), QString());
    espacio.ponerAlcance(h->alcance.get());
    // Setting the scope is enough to start the question; no other call is needed.
    QTRY_VERIFY(espacio.conocido());
    QVERIFY(espacio.conectado());
    QCOMPARE(espacio.subtitulo(), u"Connected: beto"_s);
    QVERIFY(espacio.espacio().endsWith(u"/beto"_s));
    QSignalSpy lugares(&espacio, &EspacioPropio::lugaresCambiados);
    espacio.desconectar();
    QTRY_COMPARE(lugares.size(), 1);
    QCOMPARE(espacio.subtitulo(), u"Not connected"_s);
    // Asks the server itself, to show that the disconnection was saved and not just displayed.
    QVERIFY(esperarTarea(h->alcance->casa().yo()).espacio.isEmpty());
}

void PruebaAjustesEnServidor::hojaCerradaDuranteElPedido()
{
    // The add-person sheet is closed while "Add" runs: the list still shows the new person.
    ListaDePersonas lista;
    lista.ponerAlcance(h->alcance.get());
    lista.recargar();
    QTRY_VERIFY(!lista.cargando());
    const qsizetype antes = lista.filas().size();
    auto nueva = std::make_unique<NuevaPersona>();
    nueva->ponerAlcance(h->alcance.get());
    // The list is handed over as a Qt property. It is the link through which the list learns of
    // the new person once the sheet is gone.
    nueva->setProperty("lista", QVariant::fromValue(&lista));
    nueva->ponerNombre(u"Dora"_s);
    nueva->ponerCorreo(u"dora@casa.test"_s);
    nueva->ponerClave(u"clave-dora"_s);
    nueva->agregar();
    QVERIFY(nueva->ocupado());
    // Destroyed in the middle of the request. From here on it can't emit agregada, so the new row
    // has to come from work that outlives the object.
    nueva.reset();
    QTRY_COMPARE(lista.filas().size(), antes + 1);
    QVERIFY(!filaCon(lista.filas(), u"titulo"_s, u"Dora"_s).isEmpty());

    // The NAS-space sheet is closed while connecting: the row and Browse learn of it.
    EspacioPropio espacio;
    espacio.ponerAlcance(h->alcance.get());
    QTRY_VERIFY(espacio.conocido());
    // Ana starts without a space, so the connected state seen later can come from nothing but the
    // sheet's request.
    QVERIFY(!espacio.conectado());
    QSignalSpy lugares(&espacio, &EspacioPropio::lugaresCambiados);
    auto conexion = std::make_unique<ConexionDeEspacio>();
    conexion->ponerAlcance(h->alcance.get());
    conexion->setProperty("espacioPropio", QVariant::fromValue(&espacio));
    conexion->ponerUsuario(u"ana"_s);
    conexion->ponerClave(QString::fromLatin1(demo::claveNasAna));
    conexion->conectar();
    QVERIFY(conexion->ocupado());
    conexion.reset();
    QTRY_VERIFY(espacio.conectado());
    QCOMPARE(espacio.subtitulo(), u"Connected: ana"_s);
    // The closing of the sheet neither loses the signal nor doubles it.
    QCOMPARE(lugares.size(), 1);
}

void PruebaAjustesEnServidor::conectarEspacio()
{
    ConexionDeEspacio conexion;
    conexion.ponerAlcance(h->alcance.get());
    conexion.ponerUsuario(u"   "_s);
    conexion.ponerClave(u"x"_s);
    conexion.conectar();
    QCOMPARE(conexion.error(), u"Fill in both fields"_s);
    conexion.ponerUsuario(u"ana"_s);
    conexion.ponerClave(QString());
    conexion.conectar();
    QCOMPARE(conexion.error(), u"Fill in both fields"_s);
    // A user made of blanks counts as empty, just like a missing password. Both attempts ended in
    // the object, without a request.
    QCOMPARE(h->servidor->pedidosA(u"/api/mis-carpetas/conectar"_s), 0);

    QSignalSpy conectado(&conexion, &ConexionDeEspacio::conectado);
    // Beto's NAS folder is already his in Docs: refused, the password is emptied, the user kept.
    conexion.ponerUsuario(u" beto "_s);
    // Beto's real NAS password, so the refusal is about whose folder it is and not about a wrong
    // password.
    conexion.ponerClave(QString::fromLatin1(demo::claveNasBeto));
    conexion.conectar();
    QVERIFY(conexion.ocupado());
    QCOMPARE(conexion.error(), QString());
    QTRY_VERIFY(!conexion.ocupado());
    QCOMPARE(conexion.error(), u"That folder already belongs to someone else in Docs"_s);
    QCOMPARE(conexion.clave(), QString());
    // The field keeps its blanks as typed, although the user was understood as "beto" for the
    // request.
    QCOMPARE(conexion.usuario(), u" beto "_s);
    QCOMPARE(conectado.size(), 0);

    conexion.ponerUsuario(u" ana "_s);
    // The password has to be set again because the refusal emptied it.
    conexion.ponerClave(QString::fromLatin1(demo::claveNasAna));
    conexion.conectar();
    QTRY_COMPARE(conectado.size(), 1);
    const QString ruta = conectado.first().first().toString();
    QVERIFY(ruta.endsWith(u"/ana"_s));

    EspacioPropio espacio;
    QSignalSpy avisos(&espacio, &EspacioPropio::aviso);
    QSignalSpy lugares(&espacio, &EspacioPropio::lugaresCambiados);
    // This object has no scope, so it works from the path alone: the last part, "ana", becomes the
    // subtitle, and the message and the signal follow at once.
    espacio.conectadoEn(ruta);
    QCOMPARE(espacio.subtitulo(), u"Connected: ana"_s);
    QCOMPARE(avisos.first().first().toString(), u"Your NAS space is connected"_s);
    QCOMPARE(lugares.size(), 1);
}

void PruebaAjustesEnServidor::espacioSinServidor()
{
    // Stopped after init has signed Ana in: the scope exists, but its requests get no answer.
    h->servidor->parar();
    EspacioPropio espacio;
    espacio.ponerAlcance(h->alcance.get());
    // conocido is false from the start, so the check below would pass at once. The pause gives the
    // request time to fail first, and the state must still be unknown after that.
    QTest::qWait(300);
    QTRY_VERIFY_WITH_TIMEOUT(!espacio.conocido(), 1000);
    QCOMPARE(espacio.subtitulo(), QString());
    QSignalSpy avisos(&espacio, &EspacioPropio::aviso);
    espacio.desconectar();
    // While the state is unknown there is nothing to disconnect, so the call ends without a
    // message.
    QCOMPARE(avisos.size(), 0);
}
