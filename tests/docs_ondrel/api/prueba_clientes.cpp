// The documents and household clients on the road to a real test server (errors, renewal,
// addresses with the session) and on a scripted network (what exactly goes out).
#include "prueba_clientes.h"

#include "docs_ondrel/api/lector_de_carpeta.h"

#include "docs_ondrel/api/cliente_casa.h"
#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/error_docs.h"
#include "en_curso.h"
#include "red_falsa.h"
#include "servidor_prueba/servidor.h"
#include "sesion_de_prueba.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Turns the outcome of f into text that a comparison can show: the code of the ErrorDocs it threw,
// or "(sin error)" when it returned. An exception that is not an ErrorDocs goes through to the
// caller.
template<typename F>
QString codigoDe(F &&f)
{
    try {
        f();
    } catch (const ErrorDocs &e) {
        return e.error();
    }
    return u"(sin error)"_s;
}

// Fetches with a manager of its own and a bare request, so the address alone has to open the door.
// A status other than 200 comes back as text, such as "estado 401", and then shows up in the
// failed comparison.
QByteArray traerDirecto(const QUrl &direccion)
{
    QNetworkAccessManager red;
    QNetworkReply *reply = red.get(QNetworkRequest(direccion));
    QEventLoop vuelta;
    QObject::connect(reply, &QNetworkReply::finished, &vuelta, &QEventLoop::quit);
    vuelta.exec();
    // deleteLater only marks the reply; no event loop runs again in this function, so it can still
    // be read below.
    reply->deleteLater();
    const int estado = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return estado == 200 ? reply->readAll() : "estado " + QByteArray::number(estado);
}

// A renewal that hands out a second pair. falsaRenuevaUnaVez recognises "acceso-2" afterwards in
// the header of the repeated request.
Contestacion sesionNueva()
{
    return Contestacion::json(200, {{"acceso"_L1, "acceso-2"_L1}, {"renovacion"_L1, "renovacion-2"_L1}, {"vence_acceso"_L1, 900}});
}

} // namespace

// Defined here and not in the header, because the unique_ptr members need the complete types to
// delete what they hold, and the header only declares them.
PruebaClientes::PruebaClientes() = default;
PruebaClientes::~PruebaClientes() = default;

// One server and one session serve the whole class: a demo server over a temporary folder, with
// Ana signed in. Tests that need state of their own must create it, and those that change the
// server must put it back.
void PruebaClientes::initTestCase()
{
    QVERIFY(m_raiz.isValid());
    prueba::OpcionesServidor opciones;
    opciones.raiz = m_raiz.path();
    opciones.demo = true;
    m_servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
    QVERIFY(m_servidor->arrancar());
    m_nas = entrarEn(m_servidor->direccion(), prueba::demo::usuarioAna, prueba::demo::claveAna);
    m_docs = std::make_unique<ClienteDocs>(m_nas.get());
    const QList<Lugar> lugares = esperarTarea(m_docs->lugares());
    for (const Lugar &l : lugares) {
        // The listing itself says whether its folder can be written, so the places are opened in
        // turn until one says yes. Uploads and new folders go there.
        if (esperarTarea(m_docs->carpeta(l.ruta())).escribible()) {
            m_lugar = l.ruta();
            break;
        }
    }
    // A failure in initTestCase makes Qt Test skip the tests, which is better than a row of failed
    // uploads with no clear cause.
    QVERIFY2(!m_lugar.isEmpty(), "Ana no tiene un lugar escribible");
}

// Runs before every test and every row, so an answer forced with forzarEstado does not reach the
// next one.
void PruebaClientes::init()
{
    m_servidor->limpiarFallas();
}

// The order matters: m_docs was built on the pointer held by m_nas, so it goes first, and the
// server stops once neither client is left.
void PruebaClientes::cleanupTestCase()
{
    m_docs.reset();
    m_nas.reset();
    m_servidor->parar();
}

// Uploads the bytes as a single piece: offset 0 and a piece as long as the whole, so the answer
// already brings the final path. That path is the one to use afterwards, since the server chose
// it. The result is empty if the local file could not be written or no path came back.
QString PruebaClientes::subirTexto(const QString &nombre, const QByteArray &bytes)
{
    const QTemporaryDir local;
    QFile origen(local.filePath(u"origen"_s));
    if (!origen.open(QIODevice::WriteOnly) || origen.write(bytes) != bytes.size())
        return {};
    // The upload opens the file by its name, so the bytes still buffered here have to reach the
    // disk first.
    origen.close();
    const AvanceDeSubida avance = esperarTarea(m_docs->subirTramo(
        m_lugar, nombre, 0, bytes.size(), QString::number(QRandomGenerator::global()->generate64(), 16),
        origen.fileName(), bytes.size()));
    return avance.ruta.value_or(QString());
}

void PruebaClientes::lugaresYCarpeta()
{
    const QList<Lugar> lugares = esperarTarea(m_docs->lugares());
    QVERIFY(!lugares.isEmpty());
    const Contenido contenido = esperarTarea(m_docs->carpeta(m_lugar));
    QVERIFY(contenido.escribible());
}

// A listing's body stays in the block the network thread wrote; the answer carries no copy.
void PruebaClientes::carpetaEnUnBloque()
{
    auto bloque = std::make_shared<ClienteNasDocs::Bloque>();
    const RespuestaHttp respuesta
        = esperarTarea(m_nas->pedirEnBloque(u"/api/docs/carpeta"_s, {{u"ruta"_s, m_lugar}}, bloque));
    QCOMPARE(respuesta.estado, 200);
    QVERIFY(respuesta.cuerpo.isEmpty());
    QVERIFY(bloque->datos);
    QVERIFY(bloque->largo > 0);
    // The same folder is read by both roads, the raw block through LectorDeCarpeta and the usual
    // client call, and they must agree on the number of entries and on the first path.
    const Contenido enBloque = LectorDeCarpeta::leer(bloque->bytes());
    const Contenido contenido = esperarTarea(m_docs->carpeta(m_lugar));
    QCOMPARE(enBloque.entradas().size(), contenido.entradas().size());
    QVERIFY(!contenido.entradas().isEmpty());
    QCOMPARE(enBloque.entradas().first().ruta(), contenido.entradas().first().ruta());

    // An error answer keeps its body, to be judged as any other.
    m_servidor->forzarEstado(u"/api/docs/carpeta"_s, 404, u"{\"error\":\"ruta_invalida\"}"_s);
    const RespuestaHttp fallida
        = esperarTarea(m_nas->pedirEnBloque(u"/api/docs/carpeta"_s, {{u"ruta"_s, m_lugar}}, bloque));
    QCOMPARE(fallida.estado, 404);
    // The block is the one that held the good listing a moment ago. It must come out with no data,
    // or the old listing could be taken for the answer to this request.
    QVERIFY(!bloque->datos);
    QVERIFY(fallida.cuerpo.contains("ruta_invalida"));
}

void PruebaClientes::carpetaInexistente()
{
    const QString codigo = codigoDe([&] { esperarTarea(m_docs->carpeta(m_lugar + "/no-hay-tal"_L1)); });
    // Either refusal will do. Any other outcome, "(sin error)" included, fails and is printed.
    QVERIFY2(codigo == "no_existe"_L1 || codigo == "ruta_invalida"_L1, qPrintable(codigo));
}

void PruebaClientes::pedirTras401()
{
    // The server is shared and its count keeps growing, so the test compares against the count
    // from before and not against 1.
    const int renovaciones = m_servidor->pedidosA(u"/api/sesion/renovar"_s);
    const QString antes = m_nas->fichas()->acceso;
    // The client still believes its access is good, so it learns of the expiry from the 401. The
    // listing must succeed all the same, with one renewal and a new access kept in the session.
    m_servidor->vencerAccesos();
    esperarTarea(m_docs->carpeta(m_lugar));
    QCOMPARE(m_servidor->pedidosA(u"/api/sesion/renovar"_s), renovaciones + 1);
    QVERIFY(m_nas->fichas()->acceso != antes);
}

// The bodies are HTML, with no code to read, so the code has to come from the status: 403 and 404
// have names of their own, while 500 and 502 become error_500 and error_502.
void PruebaClientes::erroresSinJson_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("codigo");
    QTest::newRow("403") << 403 << "no_permitido";
    QTest::newRow("404 html") << 404 << "no_existe";
    QTest::newRow("502 de un proxy") << 502 << "error_502";
    QTest::newRow("500") << 500 << "error_500";
}

void PruebaClientes::erroresSinJson()
{
    QFETCH(int, estado);
    QFETCH(QString, codigo);
    const int renovaciones = m_servidor->pedidosA(u"/api/sesion/renovar"_s);
    m_servidor->forzarEstado(u"/api/docs/carpeta"_s, estado, u"<html><body>Nope</body></html>"_s);
    QCOMPARE(codigoDe([&] { esperarTarea(m_docs->carpeta(m_lugar)); }), codigo);
    // None of these statuses means an expired access, so none may spend a renewal.
    QCOMPARE(m_servidor->pedidosA(u"/api/sesion/renovar"_s), renovaciones);
}

// A single chain in which each step needs the one before: Planes is created, becomes Viajes,
// receives a copy of a note, is deleted and comes back. A failure early on therefore stops the
// rest.
void PruebaClientes::cambiosYDeshacer()
{
    const Hecho nueva = esperarTarea(m_docs->carpetaNueva(m_lugar, u"Planes"_s));
    QCOMPARE(nueva.rutas().value(0), m_lugar + "/Planes"_L1);
    // A repeated name must be refused, not answered with the existing folder or with another name.
    QCOMPARE(codigoDe([&] { esperarTarea(m_docs->carpetaNueva(m_lugar, u"Planes"_s)); }), u"ya_existe"_s);

    const Hecho renombrada = esperarTarea(m_docs->renombrar(m_lugar + "/Planes"_L1, u"Viajes"_s));
    QCOMPARE(renombrada.rutas().value(0), m_lugar + "/Viajes"_L1);

    const QString nota = subirTexto(u"nota.txt"_s, "hola");
    const Hecho copia = esperarTarea(m_docs->mover({nota}, m_lugar + "/Viajes"_L1, true));
    QCOMPARE(copia.rutas().value(0), m_lugar + "/Viajes/nota.txt"_L1);

    const Hecho borrado = esperarTarea(m_docs->eliminar({m_lugar + "/Viajes"_L1}));
    // Checked before it is dereferenced below: without a movement number there is nothing to undo.
    QVERIFY(borrado.movimiento().has_value());
    esperarTarea(m_docs->deshacer(*borrado.movimiento()));
    bool volvio = false;
    const Contenido despues = esperarTarea(m_docs->carpeta(m_lugar));
    for (const Entrada &e : despues.entradas())
        volvio = volvio || e.ruta() == m_lugar + "/Viajes"_L1;
    QVERIFY(volvio);
}

// The same file read in two ways, as text and as bytes. The í takes two bytes in UTF-8, so a wrong
// decoding shows in the first comparison.
void PruebaClientes::vistaDeTexto()
{
    const QString ruta = subirTexto(u"vista.txt"_s, "línea uno\nlínea dos\n");
    QCOMPARE(esperarTarea(m_docs->vista(ruta)), u"línea uno\nlínea dos\n"_s);
    QCOMPARE(esperarTarea(m_docs->bajar(ruta)), QByteArray("línea uno\nlínea dos\n"));
}

void PruebaClientes::tramoPorLaRedDeQt()
{
    // The road of a system without libcurl: Qt itself reads the part of the file, from its offset.
    QNetworkAccessManager red;
    // Passing a manager of its own is what sets this client apart from m_nas, so the test signs in
    // again and leaves the shared session alone.
    const auto nas = entrarEn(m_servidor->direccion(), prueba::demo::usuarioAna, prueba::demo::claveAna, &red);
    ClienteDocs docs(nas.get());
    const QByteArray bytes("0123456789abcdef");
    const QTemporaryDir local;
    QFile origen(local.filePath(u"origen"_s));
    QVERIFY(origen.open(QIODevice::WriteOnly) && origen.write(bytes) == bytes.size());
    origen.close();
    // Both pieces carry the same id, which is how the server can tell that they belong to one
    // upload.
    const QString id = QString::number(QRandomGenerator::global()->generate64(), 16);
    const AvanceDeSubida primero
        = esperarTarea(docs.subirTramo(m_lugar, u"por-qt.txt"_s, 0, bytes.size(), id, origen.fileName(), 10));
    // Ten of the sixteen bytes have arrived, so the count says 10 and there is no final path yet.
    QCOMPARE(primero.recibido, 10);
    QVERIFY(!primero.ruta);
    // The second piece starts at 10 and has 6 bytes, and 10 + 6 = 16 completes the file. The local
    // file is still the whole one, so the client has to skip to "abcdef" by itself.
    const AvanceDeSubida ultimo
        = esperarTarea(docs.subirTramo(m_lugar, u"por-qt.txt"_s, 10, bytes.size(), id, origen.fileName(), 6));
    QVERIFY(ultimo.ruta);
    // Downloading proves the offset was kept: a second piece read from the start would give
    // "0123456789012345".
    QCOMPARE(esperarTarea(docs.bajar(*ultimo.ruta)), bytes);
}

void PruebaClientes::direccionConSesion()
{
    const QString ruta = subirTexto(u"foto.txt"_s, "contenido");
    const QUrl direccion = esperarTarea(m_docs->direccionDelArchivo(ruta));
    const QUrlQuery consulta(direccion);
    // traerDirecto sends no session header, so the access has to travel in the address, as t.
    QCOMPARE(consulta.queryItemValue(u"t"_s), m_nas->fichas()->acceso);
    // The path may be percent-encoded inside the address; it has to be fully decoded before it can
    // equal the one the server gave.
    QCOMPARE(consulta.queryItemValue(u"ruta"_s, QUrl::FullyDecoded), ruta);
    QCOMPARE(traerDirecto(direccion), QByteArray("contenido"));

    const QUrl miniatura = esperarTarea(m_docs->direccionDeMiniatura(ruta, 256));
    QCOMPARE(miniatura.path(), u"/api/docs/miniatura"_s);
    QCOMPARE(QUrlQuery(miniatura).queryItemValue(u"lado"_s), u"256"_s);
}

// Thirty seconds are left, so the access is still valid, but an address that has been handed out
// cannot be repeated with a new one after a 401. The renewal must come before the address is
// built.
void PruebaClientes::direccionRenuevaAntes()
{
    Fichas casiVencidas = *m_nas->fichas();
    const QString vieja = casiVencidas.acceso;
    casiVencidas.vence = QDateTime::currentDateTime().addSecs(30);
    m_nas->ponerFichas(casiVencidas);
    // No file x is uploaded: the test looks at the address and never fetches it.
    const QUrl direccion = esperarTarea(m_docs->direccionDelArchivo(m_lugar + "/x"_L1));
    const QString t = QUrlQuery(direccion).queryItemValue(u"t"_s);
    QVERIFY(t != vieja);
    QCOMPARE(t, m_nas->fichas()->acceso);
}

// When the server answers as another NAS, the address must come out without the access, so that
// the session is not handed to it. The rest of the address stays the same.
void PruebaClientes::direccionSinPrueba()
{
    m_servidor->cambiarNas(u"otro-nas"_s);
    // A check made earlier in the session would otherwise still count, and the changed identity
    // would go unnoticed.
    m_nas->puerta().olvidarComprobadas();
    const QUrl direccion = esperarTarea(m_docs->direccionDelArchivo(m_lugar + "/x"_L1));
    // The shared server is put back before the checks, because a failed QVERIFY returns at once
    // and would leave the other identity for the tests that follow.
    m_servidor->limpiarFallas();
    m_servidor->cambiarNas(u"nas-demo"_s);
    QVERIFY(!QUrlQuery(direccion).hasQueryItem(u"t"_s));
    QCOMPARE(direccion.path(), u"/api/docs/archivo"_s);
}

void PruebaClientes::casa()
{
    ClienteCasa casa(m_nas.get());
    const QList<PersonaNas> personas = esperarTarea(casa.personas());
    QVERIFY(std::any_of(personas.cbegin(), personas.cend(),
                        [](const PersonaNas &p) { return p.usuario == QLatin1String(prueba::demo::usuarioAna); }));
    QCOMPARE(esperarTarea(casa.yo()).usuario, QString::fromLatin1(prueba::demo::usuarioAna));

    const QList<CarpetaDeLaCasa> carpetas = esperarTarea(casa.carpetas());
    QVERIFY(std::any_of(carpetas.cbegin(), carpetas.cend(),
                        [](const CarpetaDeLaCasa &c) { return c.nombre() == QLatin1String(prueba::demo::carpetaFamilia); }));
    QVERIFY(!esperarTarea(casa.explorarNas(QString())).isEmpty());

    // This person is the test's own and is deleted at the end, so the household stays as the demo
    // made it.
    const PersonaNas nueva = esperarTarea(casa.agregarPersona(u"Dani"_s, u"dani@casa.test"_s, u"clave-dani-1"_s, u"invitado"_s));
    QCOMPARE(nueva.rol, u"invitado"_s);
    const QString repetida = codigoDe([&] {
        esperarTarea(casa.agregarPersona(u"Dani"_s, u"dani@casa.test"_s, u"clave-dani-1"_s, u"invitado"_s));
    });
    // Any error is enough for the repeated person; how the codes are read is the business of
    // falsaCasa.
    QVERIFY(repetida != "(sin error)"_L1);
    QCOMPARE(esperarTarea(casa.cambiarRol(nueva.id, u"usuario"_s)).rol, u"usuario"_s);
    esperarTarea(casa.eliminarPersona(nueva.id));
}

// Follows one expired access on the scripted network: listing with 401, renewal, listing with 200.
// That makes two listings and one renewal.
void PruebaClientes::falsaRenuevaUnaVez()
{
    int carpetas = 0;
    RedFalsa red([&](const PedidoFalso &p) {
        if (p.url.path() == "/api/sesion/renovar"_L1)
            return sesionNueva();
        // The counter moves only when the path matches, so the renewal in between does not count,
        // and just the first listing is refused.
        if (p.url.path() == "/api/docs/carpeta"_L1 && ++carpetas == 1)
            return Contestacion::json(401, {{"error"_L1, "ficha_vencida"_L1}});
        return Contestacion::json(200, {{"ruta"_L1, "/a"_L1}});
    });
    auto nas = clienteFalso(&red);
    ClienteDocs docs(nas.get());
    esperarTarea(docs.carpeta(u"/a"_s));
    QCOMPARE(red.cuantos(u"/api/sesion/renovar"_s), 1);
    QCOMPARE(red.cuantos(u"/api/docs/carpeta"_s), 2);
    // The repeated request must carry the new access; sending the old one again would look the
    // same in the counts.
    QCOMPARE(red.pedidosA(u"/api/docs/carpeta"_s).last().encabezado("authorization"), QByteArray("Bearer acceso-2"));
}

// Here the listing is refused even after the renewal. The client must give up after one attempt
// instead of renewing in a circle, and as the HTML has no code the error is error_401.
void PruebaClientes::falsa401Persistente()
{
    RedFalsa red([&](const PedidoFalso &p) {
        if (p.url.path() == "/api/sesion/renovar"_L1)
            return sesionNueva();
        return Contestacion::html(401);
    });
    auto nas = clienteFalso(&red);
    ClienteDocs docs(nas.get());
    QCOMPARE(codigoDe([&] { esperarTarea(docs.carpeta(u"/a"_s)); }), u"error_401"_s);
    QCOMPARE(red.cuantos(u"/api/sesion/renovar"_s), 1);
}

// An empty 200 means different things to different calls: a listing cannot do without its body and
// throws ErrorDeForma, while an undo has nothing to read and accepts it.
void PruebaClientes::falsaCarpetaVacia()
{
    RedFalsa red([&](const PedidoFalso &) { return Contestacion::crudo(200, {}, "application/json"); });
    auto nas = clienteFalso(&red);
    ClienteDocs docs(nas.get());
    QVERIFY_THROWS_EXCEPTION(ErrorDeForma, esperarTarea(docs.carpeta(u"/a"_s)));
    esperarTarea(docs.deshacer(3));
    // With no such request, value(0) gives an empty one, and the comparison fails instead of
    // reading past the list.
    QCOMPARE(red.pedidosA(u"/api/docs/deshacer"_s).value(0).json().value("movimiento"_L1).toInteger(), 3);
}

// The household client must report errors as the documents client does: the code in the body when
// there is one, otherwise the name that goes with the status.
void PruebaClientes::falsaCasa_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<QByteArray>("cuerpo");
    QTest::addColumn<QString>("codigo");
    QTest::newRow("400 con código") << 400 << QByteArray(R"({"error":"usuario_existe"})") << "usuario_existe";
    QTest::newRow("403 vacío") << 403 << QByteArray() << "no_permitido";
    QTest::newRow("409 vacío") << 409 << QByteArray() << "ya_existe";
}

void PruebaClientes::falsaCasa()
{
    QFETCH(int, estado);
    QFETCH(QByteArray, cuerpo);
    // Gives the same answer to any request. The lambda holds references to the row's values, which
    // are declared earlier and so outlive the network.
    RedFalsa red([&](const PedidoFalso &) { return Contestacion::crudo(estado, cuerpo, "application/json"); });
    auto nas = clienteFalso(&red);
    ClienteCasa casa(nas.get());
    const QString codigo = codigoDe([&] {
        esperarTarea(casa.agregarPersona(u"Eva"_s, u"eva@casa.test"_s, u"x"_s, u"usuario"_s));
    });
    QTEST(codigo, "codigo");
}

void PruebaClientes::falsaCambiarCarpeta()
{
    RedFalsa red([&](const PedidoFalso &p) {
        if (p.url.path() == "/api/carpetas/explorar"_L1)
            return Contestacion::json(200, {{"carpetas"_L1, QJsonArray{QJsonObject{{"nombre"_L1, "a"_L1}, {"ruta"_L1, "/a"_L1}}}}});
        return Contestacion::json(200, {});
    });
    auto nas = clienteFalso(&red);
    ClienteCasa casa(nas.get());
    esperarTarea(casa.cambiarCarpeta(12, std::nullopt, true));
    const PedidoFalso cambio = red.pedidosA(u"/api/carpetas/12"_s).value(0);
    QCOMPARE(cambio.verbo, QByteArray("PATCH"));
    // The name given as nullopt must be left out, not sent as null. Comparing the whole object
    // catches any member too many.
    QCOMPARE(cambio.json(), QJsonObject({{"para_todos"_L1, true}}));

    esperarTarea(casa.carpetasDePersona(5, {1, 2}));
    QCOMPARE(red.pedidosA(u"/api/personas/5/carpetas"_s).value(0).json().value("carpetas"_L1).toArray(), QJsonArray({1, 2}));

    QCOMPARE(esperarTarea(casa.explorarNas(QString())).value(0).ruta(), u"/a"_s);
    const QUrlQuery consulta(red.pedidosA(u"/api/carpetas/explorar"_s).value(0).url);
    // Asked apart from the value, because queryItemValue gives an empty text both for an empty
    // parameter and for a missing one. The parameter must be there.
    QVERIFY(consulta.hasQueryItem(u"ruta"_s));
    QCOMPARE(consulta.queryItemValue(u"ruta"_s), QString());
}

// An empty object is a good answer here: it means no path came back, and the result is an empty
// text and not an error.
void PruebaClientes::falsaConectarSinEspacio()
{
    RedFalsa red([&](const PedidoFalso &) { return Contestacion::json(200, {}); });
    auto nas = clienteFalso(&red);
    ClienteCasa casa(nas.get());
    QCOMPARE(esperarTarea(casa.conectarEspacio(u"beto"_s, u"clave"_s)), QString());
    QCOMPARE(red.pedidosA(u"/api/mis-carpetas/conectar"_s).value(0).json().value("usuario"_L1).toString(), u"beto"_s);
}
