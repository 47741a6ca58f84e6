/*
 * Checks the rules and small models behind the settings without a server. Most tests come in
 * pairs, where the `_data` function lists inputs with the expected answers and the test compares
 * one row at a time. The later ones need the event loop: a queue of uploads that all fail feeds
 * FilasDeSubidas, and delayed answers made by pedido() show which request CargaDeLista listens to.
 * Those delays are chosen against the waits, so changing one means checking the other.
 */
#include "prueba_reglas_de_ajustes.h"

#include "docs_ondrel/pantallas/ajustes/carga_de_lista.h"
#include "docs_ondrel/pantallas/ajustes/estado_de_carpeta_de_la_casa.h"
#include "docs_ondrel/pantallas/ajustes/filas_de_subidas.h"
#include "docs_ondrel/pantallas/ajustes/nueva_persona.h"
#include "docs_ondrel/pantallas/ajustes/reglas_de_carpetas.h"
#include "docs_ondrel/pantallas/ajustes/reglas_de_personas.h"

#include <QCoroTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
// A person with the same id and username in each row, so that only the role can change the
// outcome.
QVariantMap conRol(const QString &rol)
{
    return {{u"id"_s, 7}, {u"usuario"_s, u"x@casa.test"_s}, {u"rol"_s, rol}};
}
} // namespace

void PruebaReglasDeAjustes::gruposDeAjustes_data()
{
    QTest::addColumn<QVariantMap>("persona");
    QTest::addColumn<bool>("espacio");
    QTest::addColumn<bool>("administracion");
    // An empty map stands for a person who hasn't been loaded: the NAS space is already shown, but
    // administration stays hidden until the role is known.
    QTest::newRow("not known yet") << QVariantMap() << true << false;
    QTest::newRow("guest") << conRol(u"invitado"_s) << false << false;
    QTest::newRow("standard") << conRol(u"usuario"_s) << true << false;
    QTest::newRow("administrator") << conRol(u"administrador"_s) << true << true;
    // A role the rules don't know gets what a standard person gets, so it never opens
    // administration.
    QTest::newRow("unknown role") << conRol(u"jefe"_s) << true << false;
}

void PruebaReglasDeAjustes::gruposDeAjustes()
{
    QFETCH(QVariantMap, persona);
    QFETCH(bool, espacio);
    QFETCH(bool, administracion);
    QCOMPARE(ReglasDePersonas::verEspacio(persona), espacio);
    QCOMPARE(ReglasDePersonas::verAdministracion(persona), administracion);
}

void PruebaReglasDeAjustes::roles_data()
{
    QTest::addColumn<QString>("rol");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("etiqueta");
    QTest::newRow("administrador") << u"administrador"_s << u"administrador"_s << u"Administrator"_s;
    QTest::newRow("usuario") << u"usuario"_s << u"usuario"_s << u"Standard"_s;
    QTest::newRow("invitado") << u"invitado"_s << u"invitado"_s << u"Guest"_s;
    // Unknown and empty roles both fall back to "usuario", in the label as well as in the normal
    // form.
    QTest::newRow("other") << u"dueño"_s << u"usuario"_s << u"Standard"_s;
    QTest::newRow("empty") << QString() << u"usuario"_s << u"Standard"_s;
}

void PruebaReglasDeAjustes::roles()
{
    QFETCH(QString, rol);
    QFETCH(QString, normal);
    QFETCH(QString, etiqueta);
    QCOMPARE(ReglasDePersonas::roles(), (QStringList{u"administrador"_s, u"usuario"_s, u"invitado"_s}));
    QCOMPARE(ReglasDePersonas::rolNormal(rol), normal);
    QCOMPARE(ReglasDePersonas::etiquetaDeRol(rol), etiqueta);
    // Compares two descriptions with each other instead of with fixed words: "dueño" must read
    // like "usuario", and the wording can change without touching this test.
    QCOMPARE(ReglasDePersonas::descripcionDeRol(rol), ReglasDePersonas::descripcionDeRol(normal));
    QCOMPARE(ReglasDePersonas::subtitulo(u"x@casa.test"_s, rol), u"x@casa.test · "_s + etiqueta);
}

void PruebaReglasDeAjustes::nombres_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("someone else") << u"Beto"_s << u"beto@casa.test"_s << qint64(2) << u"Beto"_s;
    QTest::newRow("me") << u"Ana"_s << u"ana@casa.test"_s << qint64(1) << u"Ana (you)"_s;
    QTest::newRow("no name") << QString() << u"dora@casa.test"_s << qint64(4) << u"dora@casa.test"_s;
    QTest::newRow("me, no name") << QString() << u"ana@casa.test"_s << qint64(1) << u"ana@casa.test (you)"_s;
}

void PruebaReglasDeAjustes::nombres()
{
    QFETCH(QString, nombre);
    QFETCH(QString, usuario);
    QFETCH(qint64, id);
    QFETCH(QString, titulo);
    // The last argument is the id of the person signed in, fixed at 1, so the rows with id 1 are
    // the ones that get " (you)".
    QCOMPARE(ReglasDePersonas::titulo(nombre, usuario, id, 1), titulo);
}

void PruebaReglasDeAjustes::iniciales_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("inicial");
    QTest::newRow("name") << u"ana"_s << u"A"_s;
    QTest::newRow("email") << u"  dora@casa.test"_s << u"D"_s;
    // Nothing is left once the spaces are dropped, so a question mark takes the place of the
    // initial.
    QTest::newRow("empty") << u"   "_s << u"?"_s;
    // The letter and its combining accent are one character to the reader. Taking just the first
    // code unit would lose the accent.
    QTest::newRow("accent as two code points") << u"e\u0301lida"_s << u"E\u0301"_s;
    // This character takes two UTF-16 units, and cutting after the first would leave half a
    // surrogate pair.
    QTest::newRow("outside the basic plane") << u"\U0001F600 x"_s << u"\U0001F600"_s;
}

void PruebaReglasDeAjustes::iniciales()
{
    QFETCH(QString, texto);
    QFETCH(QString, inicial);
    QCOMPARE(ReglasDePersonas::inicial(texto), inicial);
}

void PruebaReglasDeAjustes::espacioConectado_data()
{
    QTest::addColumn<QString>("espacio");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("home folder") << u"/volume1/homes/beto"_s << u"Connected: beto"_s;
    QTest::newRow("trailing slash") << u"/volume1/homes/beto/"_s << u"Connected: beto"_s;
    // The name is the last part that isn't empty: here the parts are volume1, homes and ana,
    // whatever the number of slashes between or after them.
    QTest::newRow("doubled slashes") << u"/volume1//homes//ana//"_s << u"Connected: ana"_s;
    QTest::newRow("no slash") << u"beto"_s << u"Connected: beto"_s;
}

void PruebaReglasDeAjustes::espacioConectado()
{
    QFETCH(QString, espacio);
    QFETCH(QString, titulo);
    QCOMPARE(ReglasDePersonas::conectado(espacio), titulo);
}

void PruebaReglasDeAjustes::resumenDeCarpeta_data()
{
    QTest::addColumn<bool>("esta");
    QTest::addColumn<bool>("paraTodos");
    QTest::addColumn<int>("personas");
    QTest::addColumn<QString>("resumen");
    QTest::newRow("nobody") << true << false << 0 << u"Nobody sees it"_s;
    QTest::newRow("one") << true << false << 1 << u"1 person sees it"_s;
    QTest::newRow("three") << true << false << 3 << u"3 people see it"_s;
    // Sharing with the whole household wins over the count, so the 2 people aren't mentioned.
    QTest::newRow("whole household") << true << true << 2 << u"Whole household"_s;
    // A missing folder wins over both: it is reported as gone although it is shared with the
    // household and has 2 people.
    QTest::newRow("gone") << false << true << 2 << u"Not on the NAS: it was moved or deleted"_s;
}

void PruebaReglasDeAjustes::resumenDeCarpeta()
{
    QFETCH(bool, esta);
    QFETCH(bool, paraTodos);
    QFETCH(int, personas);
    QFETCH(QString, resumen);
    QCOMPARE(ReglasDeCarpetas::resumen(esta, paraTodos, personas), resumen);
}

// `estado` and `motivo` are the two codes a folder comes with, and `hijas` says whether it has
// subfolders. In these rows a folder can be added exactly when there is no reason against it,
// while entering it is a separate question.
void PruebaReglasDeAjustes::elector_data()
{
    QTest::addColumn<QString>("estado");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<bool>("hijas");
    QTest::addColumn<QString>("porQueNo");
    QTest::addColumn<bool>("agregable");
    QTest::addColumn<bool>("entrable");
    QTest::newRow("free, with subfolders") << "" << "" << true << "" << true << true;
    QTest::newRow("free, none inside") << "" << "" << false << "" << true << false;
    QTest::newRow("already one") << "mirada" << "" << true << "Already a household folder" << false << true;
    QTest::newRow("inside one") << "adentro" << "" << false << "Inside a household folder" << false << false;
    // A personal folder can't be entered even though it has subfolders, unlike the other refused
    // folders that have them.
    QTest::newRow("personal") << "" << "personal" << true << "Personal: belongs to someone's NAS user" << false << false;
    // The text comes from `estado`, but entering is still refused because of `motivo`.
    QTest::newRow("inside beats personal") << "adentro" << "personal" << true << "Inside a household folder" << false << false;
    QTest::newRow("accounts") << "" << "cuentas" << true << "The NAS personal folders" << false << true;
    QTest::newRow("holds one") << "contiene" << "" << true << "Has a household folder inside" << false << true;
    // Here the order is the other way round: "cuentas" in `motivo` decides the text over
    // "contiene" in `estado`.
    QTest::newRow("accounts beat holds") << "contiene" << "cuentas" << true << "The NAS personal folders" << false << true;
    QTest::newRow("overlaps") << "" << "encimada" << false << "It overlaps a household folder that's already there." << false << false;
    QTest::newRow("reserved") << "" << "reservada" << true << "NAS system folder" << false << true;
    QTest::newRow("disk") << "" << "disco" << true << "Has personal folders inside" << false << true;
    // A code the rules don't know refuses the folder instead of letting it through, but its
    // subfolders can still be opened.
    QTest::newRow("unknown") << "rara" << "" << true << "Can't be added" << false << true;
}

void PruebaReglasDeAjustes::elector()
{
    QFETCH(QString, estado);
    QFETCH(QString, motivo);
    QFETCH(bool, hijas);
    QFETCH(QString, porQueNo);
    QFETCH(bool, agregable);
    QFETCH(bool, entrable);
    QCOMPARE(ReglasDeCarpetas::porQueNo(estado, motivo), porQueNo);
    QCOMPARE(ReglasDeCarpetas::sePuedeAgregar(estado, motivo), agregable);
    // Entering doesn't look at `estado`, which is why a folder that is already a household folder
    // can still be opened to reach those inside it.
    QCOMPARE(ReglasDeCarpetas::sePuedeEntrar(hijas, motivo), entrable);
}

void PruebaReglasDeAjustes::correo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::newRow("plain") << "dora@casa.test" << true;
    // Spaces around the address and capital letters don't make it invalid; a space inside it does.
    QTest::newRow("spaces around") << "  Dora@Casa.Test  " << true;
    QTest::newRow("dots inside") << "d.o@mail.casa.test" << true;
    QTest::newRow("no dot after the at") << "dora@casa" << false;
    QTest::newRow("space inside") << "do ra@casa.test" << false;
    QTest::newRow("two ats") << "do@ra@casa.test" << false;
    QTest::newRow("slash") << "do/ra@casa.test" << false;
    QTest::newRow("backslash") << "dora@ca\\sa.test" << false;
    QTest::newRow("nothing before") << "@casa.test" << false;
    QTest::newRow("ends with a dot") << "dora@casa." << false;
    QTest::newRow("empty") << "" << false;
}

void PruebaReglasDeAjustes::correo()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QCOMPARE(NuevaPersona::pareceCorreo(texto), valido);
}

void PruebaReglasDeAjustes::clave_data()
{
    QTest::addColumn<QString>("clave");
    QTest::addColumn<bool>("suficiente");
    QTest::newRow("seven") << "1234567" << false;
    QTest::newRow("eight") << "12345678" << true;
    // Spaces count as characters, so the password isn't trimmed before it is measured.
    QTest::newRow("eight spaces") << "        " << true;
    // Seven characters outside the basic plane are fourteen UTF-16 units and still too few.
    QTest::newRow("seven emoji") << QString(u"\U0001F600"_s).repeated(7) << false;
    // Eight characters, although they take sixteen UTF-16 units: the length is counted in code
    // points.
    QTest::newRow("eight emoji") << QString(u"\U0001F600"_s).repeated(8) << true;
}

void PruebaReglasDeAjustes::clave()
{
    QFETCH(QString, clave);
    QFETCH(bool, suficiente);
    QCOMPARE(NuevaPersona::claveSuficiente(clave), suficiente);
}

void PruebaReglasDeAjustes::faltante_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("correo");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("complete") << "Dora" << "dora@casa.test" << "12345678" << "";
    // All three fields are wrong and only the email is reported, so it is checked before the
    // others.
    QTest::newRow("bad email first") << "" << "dora" << "1" << "That email isn't valid";
    QTest::newRow("short password") << "Dora" << "dora@casa.test" << "1234567" << "At least 8 characters";
    // A name made of spaces counts as empty. It has no message of its own and gets the general
    // one.
    QTest::newRow("empty name") << "  " << "dora@casa.test" << "12345678" << "That didn't work. Try again in a moment.";
}

void PruebaReglasDeAjustes::faltante()
{
    QFETCH(QString, nombre);
    QFETCH(QString, correo);
    QFETCH(QString, clave);
    QFETCH(QString, mensaje);
    NuevaPersona nueva;
    nueva.ponerNombre(nombre);
    nueva.ponerCorreo(correo);
    nueva.ponerClave(clave);
    QCOMPARE(nueva.faltante(), mensaje);
    // The role was never set, so this is the one a new person starts with.
    QCOMPARE(nueva.rol(), u"usuario"_s);
}

void PruebaReglasDeAjustes::nombreNuevo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("new") << "  Viajes  " << "Viajes";
    QTest::newRow("same") << "Fotos" << "";
    // The spaces are removed before comparing with the current name, so this counts as no change.
    QTest::newRow("same with spaces") << " Fotos " << "";
    QTest::newRow("empty") << "   " << "";
    QTest::newRow("slash") << "a/b" << "";
    QTest::newRow("backslash") << "a\\b" << "";
    QTest::newRow("hidden") << ".fotos" << "";
}

void PruebaReglasDeAjustes::nombreNuevo()
{
    QFETCH(QString, texto);
    QFETCH(QString, nombre);
    EstadoDeCarpetaDeLaCasa estado;
    estado.ponerCarpeta({{u"id"_s, 3}, {u"ruta"_s, u"/Fotos"_s}, {u"nombre"_s, u"Fotos"_s}});
    // An empty answer means there is nothing to rename to, whether the text is unchanged, blank or
    // not allowed as a name.
    QCOMPARE(estado.nombreNuevo(texto), nombre);
}

void PruebaReglasDeAjustes::filasDeSubidas()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList archivos;
    // 25 files are more than the rows shown, so the limit can be seen below. Each file is closed
    // at the end of its turn, which writes its one byte to disk before the queue is given the
    // path.
    for (int i = 0; i < 25; ++i) {
        const QString ruta = dir.filePath(u"archivo-%1.txt"_s.arg(i));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        archivos.append(ruta);
    }
    // A queue without a client: every upload fails.
    Subidas subidas(nullptr);
    FilasDeSubidas filas;
    // Listens before the queue is attached, so that no change is missed.
    QSignalSpy cambios(&filas, &FilasDeSubidas::cambio);
    filas.ponerSubidas(&subidas);
    QVERIFY(filas.filas().isEmpty());
    QVERIFY(!filas.hayFallos());
    subidas.agregar(u"/Familia"_s, archivos);
    QTRY_VERIFY(!subidas.trabajando());
    // A single signal could come from attaching the queue alone; more than one shows that the
    // uploads' progress is passed on too.
    QVERIFY(cambios.size() > 1);
    const QVariantList lista = filas.filas();
    // The newest come first and the oldest are cut off: from archivo-24 down to archivo-5 makes 20
    // rows, and archivo-4 to archivo-0 are left out.
    QCOMPARE(lista.size(), FilasDeSubidas::maximo);
    QCOMPARE(lista.first().toMap().value(u"nombre"_s).toString(), u"archivo-24.txt"_s);
    QCOMPARE(lista.last().toMap().value(u"nombre"_s).toString(), u"archivo-5.txt"_s);
    QVERIFY(lista.first().toMap().value(u"fallida"_s).toBool());
    QVERIFY(filas.hayFallos());
    QVERIFY(!filas.hayListas());
    // A failed row says its size, then the queue's reason.
    const QVariantMap primera = lista.first().toMap();
    QVERIFY(!primera.value(u"motivo"_s).toString().isEmpty());
    QCOMPARE(primera.value(u"detalle"_s).toString(),
             primera.value(u"tamano"_s).toString() + u" · "_s + primera.value(u"motivo"_s).toString());
    // A failed row names its upload, so that it can leave the list.
    subidas.descartar(primera.value(u"id"_s).toString());
    QCOMPARE(filas.filas().first().toMap().value(u"nombre"_s).toString(), u"archivo-23.txt"_s);
    // The limit applies to the rows and not to the queue, which held all 25 uploads and now has
    // 24.
    QCOMPARE(subidas.todas().size(), 24);
}

void PruebaReglasDeAjustes::motivoDeSubida_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("unfinished by an earlier run")
        << int(Subida::fallo) << u"sin_terminar"_s
        << u"Stopped when Docs closed. Try Again goes on from where it was."_s;
    QTest::newRow("no space") << int(Subida::fallo) << u"sin_espacio"_s
                              << u"It doesn’t fit on the NAS: it’s out of space or your account reached its limit."_s;
    // A code without a sentence of its own gives the general message, so the raw code never
    // reaches the screen.
    QTest::newRow("unknown code") << int(Subida::fallo) << u"algo_raro"_s
                                  << u"That didn't work. Try again in a moment."_s;
    // With no code there is nothing to explain, so the reason stays empty instead of falling back
    // to the general message.
    QTest::newRow("failed without a code") << int(Subida::fallo) << QString() << QString();
    QTest::newRow("waiting again") << int(Subida::esperando) << QString() << QString();
}

void PruebaReglasDeAjustes::motivoDeSubida()
{
    QFETCH(int, estado);
    QFETCH(QString, error);
    QFETCH(QString, motivo);
    Subida subida(Subida::idNuevo(), u"/tmp/Contrato.pdf"_s, u"/Familia"_s, 1024);
    // conFallo and conEstado give back a changed upload, which has to be assigned. `error` is used
    // only in the rows that failed.
    subida = estado == Subida::fallo ? subida.conFallo(error) : subida.conEstado(Subida::Estado(estado));
    QCOMPARE(FilasDeSubidas::motivo(subida), motivo);
}

namespace {

// An answer that comes after `ms` milliseconds: the list, or a failure.
QCoro::Task<QList<int>> respuestaTardia(QList<int> lista, int ms, bool falla)
{
    // The list is taken by value because the coroutine goes on after its caller has returned; a
    // reference could point to something already gone by then.
    const std::chrono::milliseconds espera(ms);
    co_await QCoro::sleepFor(espera);
    // Thrown after the wait, so the failure reaches whoever awaits the task, as a late network
    // error would, and not whoever made the call.
    if (falla)
        throw std::runtime_error("sin respuesta");
    co_return lista;
}

CargaDeLista<int>::Pedido pedido(QList<int> lista, int ms, bool falla = false)
{
    // The client is ignored, which is why the tests can pass one made from nullptr. The lambda
    // isn't a coroutine itself: it hands copies to one, so the running answer doesn't depend on
    // the lambda staying alive.
    return [lista, ms, falla](ClienteCasa &) { return respuestaTardia(lista, ms, falla); };
}

} // namespace

void PruebaReglasDeAjustes::cargaDeLista()
{
    QObject dueno;
    CargaDeLista<int> carga;
    int listos = 0;
    const auto contar = [&listos] { ++listos; };
    // A new list counts as loading before anything has been asked, so a screen doesn't show it as
    // empty at the start.
    QVERIFY(carga.cargando());

    // A slow answer to an earlier request never replaces the answer to a later one.
    carga.pedir(&dueno, ClienteCasa(nullptr), pedido({1, 2}, 300), contar);
    // Asked second but answered first, after 20 ms against 300.
    carga.pedir(&dueno, ClienteCasa(nullptr), pedido({3}, 20), contar);
    QVERIFY(carga.cargando());
    QTRY_COMPARE(listos, 1);
    QCOMPARE(carga.lista(), QList<int>{3});
    QVERIFY(!carga.cargando());
    QVERIFY(!carga.error());
    // Long enough for the 300 ms answer to arrive. It must neither change the list nor run the
    // callback.
    QTest::qWait(400);
    QCOMPARE(listos, 1);
    QCOMPARE(carga.lista(), QList<int>{3});

    // A failure empties the list and says so; asking again clears the failure at once.
    carga.pedir(&dueno, ClienteCasa(nullptr), pedido({}, 10, true), contar);
    // The callback runs after a failure too, so the owner learns of it in the same way as of a
    // list.
    QTRY_COMPARE(listos, 2);
    QVERIFY(carga.error());
    QVERIFY(carga.lista().isEmpty());
    carga.pedir(&dueno, ClienteCasa(nullptr), pedido({4}, 10), contar);
    // Checked before the event loop runs again, so the failure was cleared by the request itself
    // and not by its answer.
    QVERIFY(!carga.error());
    QVERIFY(carga.cargando());
    QTRY_COMPARE(listos, 3);

    // A list put in by hand wins over a request still on its way.
    carga.pedir(&dueno, ClienteCasa(nullptr), pedido({5}, 100), contar);
    carga.poner({6, 7});
    // poner() ends the loading at once, without waiting for the request it overrides.
    QVERIFY(!carga.cargando());
    QTest::qWait(250);
    // Still 3 after 250 ms: neither poner() nor the answer due at 100 ms ran the callback.
    QCOMPARE(listos, 3);
    QCOMPARE(carga.lista(), (QList<int>{6, 7}));
}

void PruebaReglasDeAjustes::cargaDeListaSinDueno()
{
    // The owner and its list go before the answer comes: nothing is taken in, nothing runs.
    auto dueno = std::make_unique<QObject>();
    // Both live on the heap so that they can be destroyed while the request is still waiting.
    auto carga = std::make_unique<CargaDeLista<int>>();
    int listos = 0;
    carga->pedir(dueno.get(), ClienteCasa(nullptr), pedido({1}, 50), [&listos] { ++listos; });
    carga.reset();
    dueno.reset();
    // Three times the 50 ms delay, so the answer does come due while its owner and its list are
    // gone.
    QTest::qWait(150);
    QCOMPARE(listos, 0);
}
