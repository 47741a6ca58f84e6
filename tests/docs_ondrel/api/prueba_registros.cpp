// The records of the documents and household APIs: how they read the server's JSON, the edge
// cases of names and kinds, and how an HTTP answer becomes an error code.
#include "prueba_registros.h"

#include "docs_ondrel/api/carpeta_de_la_casa.h"
#include "docs_ondrel/api/carpeta_del_nas.h"
#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/contenido.h"
#include "docs_ondrel/api/entrada.h"
#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/api/hecho.h"
#include "docs_ondrel/api/lector_de_carpeta.h"
#include "docs_ondrel/api/lugar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// Missing optional members become false, 0, no date and no type. In the rows that must fail, the
// columns after falla are mere filling, because the test returns before it fetches them.
void PruebaRegistros::entradaDesde_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("falla");
    QTest::addColumn<bool>("carpeta");
    QTest::addColumn<qint64>("tamano");
    QTest::addColumn<QString>("fechaUtc"); // "" for none
    QTest::addColumn<QString>("tipo");

    QTest::newRow("solo nombre y ruta") << QByteArray(R"({"nombre":"a.txt","ruta":"/x/a.txt"})")
                                        << false << false << qint64(0) << "" << "";
    QTest::newRow("completa") << QByteArray(R"({"nombre":"a","ruta":"/a","carpeta":true,"tamano":5,)"
                                            R"("modificado":"2024-05-01T10:00:00Z","tipo":"text/plain"})")
                              << false << true << qint64(5) << "2024-05-01T10:00:00.000Z" << "text/plain";
    // The fraction is cut off, not rounded: 12.9 gives 12.
    QTest::newRow("tamaño fraccionario") << QByteArray(R"({"nombre":"a","ruta":"/a","tamano":12.9})")
                                         << false << false << qint64(12) << "" << "";
    // More than 32 bits can hold (the limit is 4294967295), so a conversion through int would
    // spoil it.
    QTest::newRow("tamaño de 64 bits") << QByteArray(R"({"nombre":"a","ruta":"/a","tamano":6000000000})")
                                       << false << false << qint64(6000000000) << "" << "";
    // A text that names no real date leaves the entry without one and does not refuse it. A number
    // in its place, as in the last row, is a wrong type and does.
    QTest::newRow("mes 13") << QByteArray(R"({"nombre":"a","ruta":"/a","modificado":"2024-13-01T10:00:00Z"})")
                            << false << false << qint64(0) << "" << "";
    // 12:00 at +02:00 is 10:00 in UTC, so the offset must be applied and not dropped.
    QTest::newRow("con desfase horario") << QByteArray(R"({"nombre":"a","ruta":"/a","modificado":"2024-05-01T12:00:00+02:00"})")
                                         << false << false << qint64(0) << "2024-05-01T10:00:00.000Z" << "";
    QTest::newRow("nulos como ausentes") << QByteArray(R"({"nombre":"a","ruta":"/a","carpeta":null,"tamano":null,"modificado":null,"tipo":null})")
                                         << false << false << qint64(0) << "" << "";
    // From here on the entry is refused. The name and the path are required, and a wrong type is
    // not converted: "si" is not true and "5" is not 5.
    QTest::newRow("sin nombre") << QByteArray(R"({"ruta":"/a"})") << true << false << qint64(0) << "" << "";
    QTest::newRow("ruta numérica") << QByteArray(R"({"nombre":"a","ruta":3})") << true << false << qint64(0) << "" << "";
    QTest::newRow("carpeta de texto") << QByteArray(R"({"nombre":"a","ruta":"/a","carpeta":"si"})")
                                      << true << false << qint64(0) << "" << "";
    QTest::newRow("tamaño de texto") << QByteArray(R"({"nombre":"a","ruta":"/a","tamano":"5"})")
                                     << true << false << qint64(0) << "" << "";
    QTest::newRow("fecha numérica") << QByteArray(R"({"nombre":"a","ruta":"/a","modificado":1700000000})")
                                    << true << false << qint64(0) << "" << "";
}

void PruebaRegistros::entradaDesde()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, falla);
    // A row that is not a valid JSON object would turn into an empty object here, and be refused
    // for its missing name instead of the reason under test.
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    if (falla) {
        QVERIFY_THROWS_EXCEPTION(ErrorDeForma, Entrada::desde(o));
        return;
    }
    QFETCH(bool, carpeta);
    QFETCH(qint64, tamano);
    QFETCH(QString, fechaUtc);
    QFETCH(QString, tipo);
    const Entrada e = Entrada::desde(o);
    QCOMPARE(e.carpeta(), carpeta);
    QCOMPARE(e.tamano(), tamano);
    QCOMPARE(e.tipo(), tipo);
    if (fechaUtc.isEmpty()) {
        QVERIFY(!e.modificado().isValid());
    } else {
        // Dates come out in local time, ready to show. The comparison goes through UTC so that the
        // result does not depend on the time zone of the machine.
        QCOMPARE(e.modificado().timeSpec(), Qt::LocalTime);
        QCOMPARE(e.modificado().toUTC().toString(Qt::ISODateWithMs), fechaUtc);
    }
}

// The extension is what follows the last dot, in lower case. A dot in first place does not count,
// and folders have no extension at all.
void PruebaRegistros::nombres_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("carpeta");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("sinExtension");

    QTest::newRow("doble extensión") << "archive.tar.gz" << false << "gz" << "archive.tar";
    QTest::newRow("oculto") << ".profile" << false << "" << ".profile";
    QTest::newRow("sin punto") << "README" << false << "" << "README";
    QTest::newRow("carpeta con punto") << "fotos.2024" << true << "" << "fotos.2024";
    // Only the extension is lowered. Joining the two parts again would give photo.jpg, so they
    // cannot be used to rebuild the original name.
    QTest::newRow("mayúsculas") << "photo.JPG" << false << "jpg" << "photo";
    // The final dot belongs to neither part: the extension is empty and the name still loses the
    // dot.
    QTest::newRow("punto final") << "nota." << false << "" << "nota";
    // The first dot is skipped but the second one counts, so .bashrc is left as the name.
    QTest::newRow("oculto con extensión") << ".bashrc.bak" << false << "bak" << ".bashrc";
}

void PruebaRegistros::nombres()
{
    QFETCH(QString, nombre);
    QFETCH(bool, carpeta);
    const Entrada e(nombre, "/x/"_L1 + nombre, carpeta);
    QTEST(e.extension(), "extension");
    QTEST(e.nombreSinExtension(), "sinExtension");
}

// The interesting rows are those where type and name disagree, since they fix which one is asked
// first.
void PruebaRegistros::clase_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("clase");

    QTest::newRow("md sin tipo") << "" << "notes.MD" << int(Clase::texto);
    // A generic type says nothing about the content, so the extension decides.
    QTest::newRow("pdf por extensión") << "application/octet-stream" << "a.pdf" << int(Clase::pdf);
    // The type wins here, even though docx has a kind of its own.
    QTest::newRow("pdf por tipo") << "application/pdf" << "a.docx" << int(Clase::pdf);
    QTest::newRow("la imagen gana al zip") << "image/png" << "a.zip" << int(Clase::imagen);
    QTest::newRow("video") << "video/mp4" << "a" << int(Clase::video);
    QTest::newRow("audio") << "audio/ogg" << "a.txt" << int(Clase::audio);
    QTest::newRow("tipo sensible a mayúsculas") << "Image/png" << "a" << int(Clase::otro);
    // A type that begins with text/ is weak, as many formats are sent that way: the docx extension
    // goes first. With no extension to look at, as in "texto por tipo", the type does decide.
    QTest::newRow("documento antes que texto") << "text/plain" << "a.docx" << int(Clase::documento);
    QTest::newRow("planilla") << "" << "cuentas.CSV" << int(Clase::planilla);
    QTest::newRow("presentación") << "" << "charla.key" << int(Clase::presentacion);
    QTest::newRow("comprimido") << "" << "a.tar.gz" << int(Clase::comprimido);
    QTest::newRow("texto por tipo") << "text/html" << "a" << int(Clase::texto);
    // Unlike Entrada::extension, ".yml" alone has the extension yml here.
    QTest::newRow("oculto con extensión de texto") << "" << ".yml" << int(Clase::texto);
    QTest::newRow("otro") << "" << "README" << int(Clase::otro);
}

void PruebaRegistros::clase()
{
    QFETCH(QString, tipo);
    QFETCH(QString, nombre);
    QFETCH(int, clase);
    QCOMPARE(int(Clase::de(tipo, nombre)), clase);
    // An entry must give the same kind as Clase::de, and once it is marked as a folder neither its
    // type nor its name matters any more.
    QCOMPARE(int(Entrada(nombre, "/"_L1 + nombre, false, 0, QDateTime(), tipo).clase()), clase);
    QCOMPARE(Entrada(nombre, "/"_L1 + nombre, true, 0, QDateTime(), tipo).clase(), Clase::carpeta);
}

void PruebaRegistros::entradaIdaYVuelta_data()
{
    QTest::addColumn<Entrada>("entrada");
    // Built in UTC so that the instant is the same on any machine, then turned to local time,
    // which is how Entrada::desde hands dates back. The 250 milliseconds show whether the text
    // keeps them.
    const QDateTime fecha = QDateTime(QDate(2023, 11, 4), QTime(18, 30, 15, 250), Qt::UTC).toLocalTime();
    // The size needs more than 32 bits but is well below 2^53, so a JSON number held as a double
    // keeps it exact.
    QTest::newRow("con fecha") << Entrada(u"a.pdf"_s, u"/x/a.pdf"_s, false, 123456789012, fecha, u"application/pdf"_s);
    QTest::newRow("sin fecha") << Entrada(u"Fotos"_s, u"/x/Fotos"_s, true);
}

void PruebaRegistros::entradaIdaYVuelta()
{
    QFETCH(Entrada, entrada);
    const QJsonObject json = entrada.aJson();
    // The six members are written even when they hold defaults. QJsonObject keeps its keys sorted,
    // hence the alphabetical list.
    QCOMPARE(json.keys(), QStringList({u"carpeta"_s, u"modificado"_s, u"nombre"_s, u"ruta"_s, u"tamano"_s, u"tipo"_s}));
    // A date is written in UTC, with its Z, and a missing one as null, which Entrada::desde must
    // read back as no date.
    if (entrada.modificado().isValid())
        QVERIFY(json.value("modificado"_L1).toString().endsWith(u'Z'));
    else
        QVERIFY(json.value("modificado"_L1).isNull());
    QCOMPARE(Entrada::desde(json), entrada);
}

void PruebaRegistros::contenido_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("falla");
    QTest::addColumn<bool>("escribible");
    QTest::addColumn<QStringList>("nombres");

    // The entries stay in the order of the answer, z before b: reading does not sort them.
    QTest::newRow("completo") << QByteArray(R"({"ruta":"/a","escribible":true,"entradas":[)"
                                            R"({"nombre":"z","ruta":"/a/z"},{"nombre":"b","ruta":"/a/b"}]})")
                              << false << true << QStringList{u"z"_s, u"b"_s};
    // Without the member the folder counts as not writable, and without a list it is empty.
    QTest::newRow("mínimo") << QByteArray(R"({"ruta":"/a"})") << false << false << QStringList{};
    QTest::newRow("sin ruta") << QByteArray(R"({"entradas":[]})") << true << false << QStringList{};
    QTest::newRow("entradas no lista") << QByteArray(R"({"ruta":"/a","entradas":{}})") << true << false << QStringList{};
    // One bad entry refuses the whole listing; it is not skipped in silence.
    QTest::newRow("entrada no objeto") << QByteArray(R"({"ruta":"/a","entradas":[1]})") << true << false << QStringList{};
}

void PruebaRegistros::contenido()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, falla);
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    if (falla) {
        QVERIFY_THROWS_EXCEPTION(ErrorDeForma, Contenido::desde(o));
        return;
    }
    const Contenido c = Contenido::desde(o);
    QTEST(c.escribible(), "escribible");
    QStringList nombres;
    for (const Entrada &e : c.entradas())
        nombres.append(e.nombre());
    QTEST(nombres, "nombres");
}

void PruebaRegistros::lugar_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("falla");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("de");

    // Without a name the whole path takes its place. CarpetaDeLaCasa does otherwise and keeps just
    // the last part.
    QTest::newRow("casa sin nombre") << QByteArray(R"({"ruta":"/casa/Viajes","tipo":"casa"})")
                                     << false << "/casa/Viajes" << int(TipoDeLugar::casa) << "";
    // "propia" is another word for the kind espacio. The owner is found one level down, inside
    // se_ve.
    QTest::newRow("propia vista por otro") << QByteArray(R"({"ruta":"/beto","nombre":"Beto","tipo":"propia","se_ve":{"de":"Beto Demo"}})")
                                           << false << "Beto" << int(TipoDeLugar::espacio) << "Beto Demo";
    // With both present, the outer de wins over the one inside se_ve.
    QTest::newRow("de directo gana") << QByteArray(R"({"ruta":"/b","tipo":"espacio","de":"Ana","se_ve":{"de":"Otro"}})")
                                     << false << "/b" << int(TipoDeLugar::espacio) << "Ana";
    // A null de counts as missing, so the one inside se_ve is used. The row has no tipo either,
    // and that gives casa.
    QTest::newRow("de nulo") << QByteArray(R"({"ruta":"/b","de":null,"se_ve":{"de":"Caro"}})")
                             << false << "/b" << int(TipoDeLugar::casa) << "Caro";
    // A kind the client does not know is taken as casa, so a newer server does not break the list
    // of places.
    QTest::newRow("tipo desconocido") << QByteArray(R"({"ruta":"/b","tipo":"nube"})")
                                      << false << "/b" << int(TipoDeLugar::casa) << "";
    QTest::newRow("sin ruta") << QByteArray(R"({"nombre":"b"})") << true << "" << 0 << "";
    QTest::newRow("escribible de texto") << QByteArray(R"({"ruta":"/b","escribible":"si"})") << true << "" << 0 << "";
}

void PruebaRegistros::lugar()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, falla);
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    if (falla) {
        QVERIFY_THROWS_EXCEPTION(ErrorDeForma, Lugar::desde(o));
        return;
    }
    const Lugar l = Lugar::desde(o);
    QTEST(l.nombre(), "nombre");
    QTEST(int(l.tipo()), "tipo");
    QTEST(l.de(), "de");
}

// Every member is optional, and an empty object is a valid result with no paths and no movement.
// What is present must still have the right type.
void PruebaRegistros::hecho_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("falla");
    QTest::addColumn<QStringList>("rutas");
    QTest::addColumn<qint64>("movimiento"); // -1: none

    // The single path goes first and the list follows in its order, so callers read one list
    // whichever member the server used.
    QTest::newRow("ruta, rutas y movimiento") << QByteArray(R"({"ruta":"/a","rutas":["/b","/c"],"movimiento":7})")
                                              << false << QStringList{u"/a"_s, u"/b"_s, u"/c"_s} << qint64(7);
    QTest::newRow("vacío") << QByteArray("{}") << false << QStringList{} << qint64(-1);
    // Cut like the sizes: 7.8 gives 7.
    QTest::newRow("movimiento fraccionario") << QByteArray(R"({"movimiento":7.8})") << false << QStringList{} << qint64(7);
    QTest::newRow("rutas con número") << QByteArray(R"({"rutas":[1]})") << true << QStringList{} << qint64(-1);
}

void PruebaRegistros::hecho()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, falla);
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    if (falla) {
        QVERIFY_THROWS_EXCEPTION(ErrorDeForma, Hecho::desde(o));
        return;
    }
    QFETCH(qint64, movimiento);
    const Hecho h = Hecho::desde(o);
    QTEST(h.rutas(), "rutas");
    // -1 stands for no movement, so no row may use it as a real number.
    QCOMPARE(h.movimiento().value_or(-1), movimiento);
}

// Numbers are cut to whole ones, null counts as missing, and id and ruta are required.
void PruebaRegistros::carpetaDeLaCasa_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("falla");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("paraTodos");
    QTest::addColumn<QList<qint64>>("personas");
    QTest::addColumn<bool>("esta");

    // The name comes from the last part of the path, /vol1/Viajes giving Viajes. Note that esta is
    // true when it is missing, unlike paraTodos.
    QTest::newRow("mínima") << QByteArray(R"({"id":3,"ruta":"/vol1/Viajes"})")
                            << false << qint64(3) << "Viajes" << false << QList<qint64>{} << true;
    QTest::newRow("nulos como ausentes") << QByteArray(R"({"id":3,"ruta":"/v/Fotos","nombre":null,"para_todos":null,"personas":null,"esta":null})")
                                         << false << qint64(3) << "Fotos" << false << QList<qint64>{} << true;
    // 4.9 becomes 4 and the person 1.7 becomes 1. Here esta is given as false, which must win over
    // its default.
    QTest::newRow("completa y fraccionaria") << QByteArray(R"({"id":4.9,"ruta":"/v/x","nombre":"Familia","para_todos":true,"personas":[1.7,2],"esta":false})")
                                             << false << qint64(4) << "Familia" << true << QList<qint64>{1, 2} << false;
    QTest::newRow("sin id") << QByteArray(R"({"ruta":"/v/x"})") << true << qint64(0) << "" << false << QList<qint64>{} << true;
    QTest::newRow("ruta numérica") << QByteArray(R"({"id":1,"ruta":5})") << true << qint64(0) << "" << false << QList<qint64>{} << true;
    // A text among the ids refuses the folder, even though "1" looks like a number.
    QTest::newRow("persona de texto") << QByteArray(R"({"id":1,"ruta":"/x","personas":["1"]})") << true << qint64(0) << "" << false << QList<qint64>{} << true;
}

void PruebaRegistros::carpetaDeLaCasa()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, falla);
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    if (falla) {
        QVERIFY_THROWS_EXCEPTION(ErrorDeForma, CarpetaDeLaCasa::desde(o));
        return;
    }
    const CarpetaDeLaCasa c = CarpetaDeLaCasa::desde(o);
    QTEST(c.id(), "id");
    QTEST(c.nombre(), "nombre");
    QTEST(c.paraTodos(), "paraTodos");
    QTEST(c.personas(), "personas");
    QTEST(c.esta(), "esta");
}

// Whether a folder can be added is not a member of the JSON but follows from estado and motivo: it
// can when both are missing.
void PruebaRegistros::carpetaDelNas_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("falla");
    QTest::addColumn<bool>("hijas");
    QTest::addColumn<bool>("sePuede");

    QTest::newRow("mínima") << QByteArray(R"({"nombre":"a","ruta":"/a"})") << false << false << true;
    // A state is enough to rule the folder out, and having folders inside does not change that.
    QTest::newRow("mirada") << QByteArray(R"({"nombre":"a","ruta":"/a","hijas":true,"estado":"mirada"})") << false << true << false;
    // A reason alone rules it out too; the null state counts as missing.
    QTest::newRow("con motivo") << QByteArray(R"({"nombre":"a","ruta":"/a","motivo":"disco","estado":null})") << false << false << false;
    QTest::newRow("sin nombre") << QByteArray(R"({"ruta":"/a"})") << true << false << false;
}

void PruebaRegistros::carpetaDelNas()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, falla);
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    if (falla) {
        QVERIFY_THROWS_EXCEPTION(ErrorDeForma, CarpetaDelNas::desde(o));
        return;
    }
    const CarpetaDelNas c = CarpetaDelNas::desde(o);
    QTEST(c.hijas(), "hijas");
    QTEST(c.sePuedeAgregar(), "sePuede");
}

// A status in the 200s passes. For the others the code is the text in "error" if the body has one,
// then the name for 403, 404 or 409, and otherwise error_ with the number.
void PruebaRegistros::revisar_data()
{
    QTest::addColumn<int>("estado");
    QTest::addColumn<QByteArray>("cuerpo");
    QTest::addColumn<QString>("codigo"); // "" when it passes

    QTest::newRow("200") << 200 << QByteArray("{}") << "";
    // An empty body is no error at this step; whether one was needed is for the caller to judge.
    QTest::newRow("204 vacío") << 204 << QByteArray() << "";
    QTest::newRow("404 html") << 404 << QByteArray("<html>no</html>") << "no_existe";
    // The server's own code is more precise than the status and wins: ruta_invalida, not
    // no_existe.
    QTest::newRow("404 con código") << 404 << QByteArray(R"({"error":"ruta_invalida"})") << "ruta_invalida";
    QTest::newRow("403 vacío") << 403 << QByteArray() << "no_permitido";
    QTest::newRow("409") << 409 << QByteArray("{}") << "ya_existe";
    QTest::newRow("502 html") << 502 << QByteArray("<h1>Bad Gateway</h1>") << "error_502";
    // No name for this one: it is what remains when a renewal did not help, as falsa401Persistente
    // shows from the client's side.
    QTest::newRow("401") << 401 << QByteArray() << "error_401";
    // The member exists but is not text, so it is ignored and the status decides.
    QTest::newRow("error no textual") << 500 << QByteArray(R"({"error":5})") << "error_500";
    QTest::newRow("400 de la casa") << 400 << QByteArray(R"({"error":"usuario_existe"})") << "usuario_existe";
    QTest::newRow("300") << 302 << QByteArray() << "error_302";
}

void PruebaRegistros::revisar()
{
    QFETCH(int, estado);
    QFETCH(QByteArray, cuerpo);
    QFETCH(QString, codigo);
    const RespuestaHttp respuesta{estado, {}, cuerpo};
    try {
        revisarRespuesta(respuesta);
        // Reached when nothing was thrown, which is right only in the rows with an empty code. Had
        // one of those thrown, the comparison in the catch would fail instead.
        QCOMPARE(QString(), codigo);
    } catch (const ErrorDocs &e) {
        QCOMPARE(e.error(), codigo);
        // The text wraps the code, for instance ErrorDocs(no_existe).
        QCOMPARE(e.texto(), "ErrorDocs("_L1 + codigo + u')');
    }
}

void PruebaRegistros::cuerpo_data()
{
    QTest::addColumn<QByteArray>("cuerpo");
    QTest::addColumn<bool>("falla");
    QTest::addColumn<QString>("texto"); // compact JSON of the value; "-" for nothing

    // An empty body gives no value at all, whereas the body null gives a value that is null. The
    // two must stay apart, hence "-" here and "[null]" below.
    QTest::newRow("vacío") << QByteArray() << false << "-";
    QTest::newRow("objeto") << QByteArray(R"( {"a": 1} )") << false << R"({"a":1})";
    QTest::newRow("lista") << QByteArray("[1,2]") << false << "[1,2]";
    // A text on its own is valid JSON. The brackets in the expected text come from the test, which
    // has to wrap loose values to print them.
    QTest::newRow("texto suelto") << QByteArray(R"("hola")") << false << R"(["hola"])";
    QTest::newRow("null suelto") << QByteArray("null") << false << "[null]";
    QTest::newRow("html") << QByteArray("<html></html>") << true << "";
    // Two values are refused, although between brackets they would make a good list.
    QTest::newRow("dos valores") << QByteArray("1,2") << true << "";
    // The bytes ff and fe cannot appear in UTF-8, so the text must be refused and not patched with
    // replacement characters.
    QTest::newRow("utf-8 roto") << QByteArray("{\"a\":\"\xff\xfe\"}") << true << "";
}

void PruebaRegistros::cuerpo()
{
    QFETCH(QByteArray, cuerpo);
    QFETCH(bool, falla);
    QFETCH(QString, texto);
    const RespuestaHttp respuesta{200, {}, cuerpo};
    if (falla) {
        QVERIFY_THROWS_EXCEPTION(ErrorDeForma, cuerpoJson(respuesta));
        return;
    }
    const std::optional<QJsonValue> valor = cuerpoJson(respuesta);
    if (texto == "-"_L1) {
        QVERIFY(!valor);
        return;
    }
    QVERIFY(valor);
    // QJsonDocument holds an object or a list and nothing else, so a loose value goes into a list
    // of one before it is printed.
    const QJsonDocument d = valor->isObject() ? QJsonDocument(valor->toObject())
                            : valor->isArray() ? QJsonDocument(valor->toArray())
                                               : QJsonDocument(QJsonArray{*valor});
    QCOMPARE(QString::fromUtf8(d.toJson(QJsonDocument::Compact)), texto);
}

// The rows carry no expected result: lectorDeCarpeta works it out with QJsonDocument, so adding a
// case takes no more than a name and its JSON.
void PruebaRegistros::lectorDeCarpeta_data()
{
    // The fast reader must agree with Contenido::desde over QJsonDocument on every input.
    QTest::addColumn<QByteArray>("json");
    // Raw strings leave the backslashes for the JSON reader to decode. Plain ones are used where
    // the bytes themselves matter, such as \xc3\xb1 for ñ or a real tab inside a text. The rows
    // about a name at the end of its path cover a reader that lets both share one text: b closes
    // /a/b, and it also closes /a/ab, where the last part is a different one.
    const char *casos[][2] = {
        {"completo", R"({"ruta":"/a","escribible":true,"entradas":[{"nombre":"a.txt","ruta":"/a/a.txt","carpeta":false,"tamano":12,"modificado":"2024-05-01T10:00:00Z","tipo":"text/plain"}]})"},
        {"espacios", " \n\t{ \"ruta\" : \"/a\" , \"entradas\" : [ { \"nombre\" : \"x\" , \"ruta\" : \"/a/x\" } ] } \r\n"},
        {"escapes", R"({"ruta":"/a","entradas":[{"nombre":"\"comillas\" \\ \/ \b\f\n\r\t \u00e9 \ud83d\ude00","ruta":"/a/\u00f1"}]})"},
        {"utf-8 crudo", "{\"ruta\":\"/a\",\"entradas\":[{\"nombre\":\"a\xc3\xb1o \xf0\x9f\x98\x80\",\"ruta\":\"/a/\xe2\x82\xac\"}]}"},
        {"claves desconocidas", R"({"x":{"y":[1,2,{"z":null}],"w":"v"},"ruta":"/a","entradas":[{"otra":[true,false,-1.5e-3],"nombre":"a","ruta":"/a/a"}],"fin":0})"},
        {"números", R"({"ruta":"/a","entradas":[{"nombre":"a","ruta":"/a/a","tamano":1.5e3},{"nombre":"b","ruta":"/a/b","tamano":-0},{"nombre":"c","ruta":"/a/c","tamano":12.99},{"nombre":"d","ruta":"/a/d","tamano":6000000000}]})"},
        {"nulos", R"({"ruta":"/a","escribible":null,"entradas":[{"nombre":"a","ruta":"/a/a","carpeta":null,"tamano":null,"modificado":null,"tipo":null}]})"},
        {"entradas nulas", R"({"ruta":"/a","entradas":null})"},
        {"clave repetida", R"({"ruta":"/a","entradas":[{"nombre":"a","nombre":"b","ruta":"/a/b"}]})"},
        {"clave con escape", R"({"ruta":"/a","entradas":[{"nomb\u0072e":"a","ruta":"/a/a"}]})"},
        {"nombre al final de la ruta", "{\"ruta\":\"/a\",\"entradas\":[{\"nombre\":\"a\xc3\xb1o \xf0\x9f\x98\x80\",\"ruta\":\"/a/a\xc3\xb1o \xf0\x9f\x98\x80\"},{\"ruta\":\"/a/b\",\"nombre\":\"b\"}]}"},
        {"nombre casi al final", R"({"ruta":"/a","entradas":[{"nombre":"b","ruta":"/a/ab"},{"nombre":"a","ruta":"a"},{"nombre":"a","ruta":"/a"},{"nombre":"","ruta":"/a/"},{"nombre":"\u0062","ruta":"/a/b"},{"nombre":"b","ruta":"/a/\u0062"}]})"},
        {"fecha con escape", R"({"ruta":"/a","entradas":[{"nombre":"a","ruta":"/a/a","modificado":"2024-05-01T10:00:00\u005a"},{"nombre":"b","ruta":"/a/b","modificado":"2024-05-01T10:00:00\u00e9"}]})"},
        {"fecha rara", R"({"ruta":"/a","entradas":[{"nombre":"a","ruta":"/a/a","modificado":"2024-13-01T00:00:00Z"},{"nombre":"b","ruta":"/a/b","modificado":"ayer"}]})"},
        {"vacío", ""},
        {"lista", "[]"},
        {"sin ruta", R"({"entradas":[]})"},
        {"ruta nula", R"({"ruta":null})"},
        {"entradas objeto", R"({"ruta":"/a","entradas":{}})"},
        {"entrada número", R"({"ruta":"/a","entradas":[3]})"},
        {"nombre nulo", R"({"ruta":"/a","entradas":[{"nombre":null,"ruta":"/a/a"}]})"},
        {"carpeta texto", R"({"ruta":"/a","entradas":[{"nombre":"a","ruta":"/a/a","carpeta":"no"}]})"},
        {"tamaño texto", R"({"ruta":"/a","entradas":[{"nombre":"a","ruta":"/a/a","tamano":"1"}]})"},
        {"coma final", R"({"ruta":"/a","entradas":[],})"},
        {"sin cerrar", R"({"ruta":"/a","entradas":[)"},
        {"basura al final", R"({"ruta":"/a"} x)"},
        {"control en texto", "{\"ruta\":\"/a\tb\"}"},
        {"utf-8 roto", "{\"ruta\":\"/a\xff\"}"},
        {"utf-8 sobrelargo", "{\"ruta\":\"/a\xc0\xaf\"}"},
        {"escape desconocido", R"({"ruta":"/a\q"})"},
        {"número mal formado", R"({"ruta":"/a","x":01})"},
        {"palabra a medias", R"({"ruta":"/a","x":tru})"},
        // What looks like the start of an entry inside a text or a value must not fool the reading
        // in pieces: "},{" in names, paths and unknown members, and entries spread over spaces.
        {"comienzos falsos", R"({"ruta":"/a","entradas":[{"nombre":"a},{b","ruta":"/a/a},{b","x":[{},{},{"y":"},{"}]}, {"nombre":"c" , "ruta":"/a/c"} ,{"nombre":"d},  {","ruta":"/a/d},  {","z":{"w":[{"q":1},{"q":2}]}},{"nombre":"e","ruta":"/a/e"}],"despues":[{},{}]})"},
        {"falla en la última", R"({"ruta":"/a","entradas":[{"nombre":"a","ruta":"/a/a"},{"nombre":"b","ruta":"/a/b"},{"nombre":"c","ruta":"/a/c"},{"nombre":"d","ruta":"/a/d","tamano":"x"}]})"},
        {"falla en la primera", R"({"ruta":"/a","entradas":[{"nombre":"a"},{"nombre":"b","ruta":"/a/b"},{"nombre":"c","ruta":"/a/c"},{"nombre":"d","ruta":"/a/d","tamano":"x"}]})"},
        {"lista sin cerrar tras muchas", R"({"ruta":"/a","entradas":[{"nombre":"a","ruta":"/a/a"},{"nombre":"b","ruta":"/a/b"},{"nombre":"c","ruta":"/a/c"},{"nombre":"d","ruta":"/a/d"},)"},
    };
    for (const auto &caso : casos)
        QTest::newRow(caso[0]) << QByteArray(caso[1]);
}

void PruebaRegistros::lectorDeCarpeta()
{
    QFETCH(QByteArray, json);
    // Stays empty when the reference refuses the listing, and that choice splits the test in two.
    std::optional<Contenido> esperado;
    try {
        QJsonParseError error;
        const QJsonDocument documento = QJsonDocument::fromJson(json, &error);
        // A list such as [] parses without error but is no listing, so it joins the refused ones
        // together with broken JSON.
        if (error.error != QJsonParseError::NoError || !documento.isObject())
            throw ErrorDeForma(u"no es un objeto JSON"_s);
        esperado = Contenido::desde(documento.object());
    } catch (const ErrorDeForma &) {
    }
    if (!esperado) {
        QVERIFY_THROWS_EXCEPTION(ErrorDeForma, LectorDeCarpeta::leer(json));
        // Read in pieces, it fails with the same complaint.
        QString queja;
        // The complaint of a reading in one piece is the measure for the others. That it does fail
        // has just been checked above.
        try {
            LectorDeCarpeta::leer(json, 1);
        } catch (const ErrorDeForma &error) {
            queja = QString::fromUtf8(error.what());
        }
        // No row has 16 entries, so the larger splits also ask for more pieces than there are
        // entries. In "falla en la primera" the first and the fourth entry are both wrong: a later
        // piece finds its own error, yet the complaint must be about the first, as when reading
        // from start to end.
        for (int partes : {2, 3, 5, 16}) {
            try {
                LectorDeCarpeta::leer(json, partes);
                QFAIL("read in pieces, a broken listing was taken");
            } catch (const ErrorDeForma &error) {
                QCOMPARE(QString::fromUtf8(error.what()), queja);
            }
        }
        return;
    }
    const Contenido leido = LectorDeCarpeta::leer(json);
    QCOMPARE(leido.escribible(), esperado->escribible());
    QCOMPARE(leido.entradas(), esperado->entradas());
    // Split readings must put the entries together again in their order, with none lost or doubled
    // at the joints.
    for (int partes : {2, 3, 5, 16})
        QCOMPARE(LectorDeCarpeta::leer(json, partes).entradas(), esperado->entradas());
    // A name may share its path's text: changing a copy of one leaves both as they were.
    for (const Entrada &entrada : leido.entradas()) {
        const QString nombre = entrada.nombre();
        const QString ruta = entrada.ruta();
        QString cambiado = entrada.nombre();
        // Both ends are tried. Where the name is the tail of its path, as b in /a/b, a ~ written
        // in place before it would overwrite the slash.
        cambiado.prepend(u'~');
        cambiado.append(u'~');
        QCOMPARE(entrada.nombre(), nombre);
        QCOMPARE(entrada.ruta(), ruta);
        QCOMPARE(cambiado, u'~' + nombre + u'~');
    }
}

// Each text is also the name of its row. Real dates stand beside near misses: February 29 exists
// in 2024 but not in 2023, and April has no day 31.
void PruebaRegistros::fechas_data()
{
    QTest::addColumn<QString>("texto");
    // The offsets go both ways: 12:30 at +02:30 is 10:00 UTC, and 01:00 at -05:00 is 06:00 UTC.
    // The last second of 1969 gives -1000 milliseconds, so a negative number is a proper date and
    // cannot mean that there is none.
    for (const char *t : {"2024-05-01T10:00:00Z", "2024-05-01T10:00:00.5Z", "2024-05-01T10:00:00.123456Z",
                          "2024-05-01t10:00:00z", "2024-05-01T12:30:00+02:30", "2024-05-01T01:00:00-05:00",
                          "2024-02-29T00:00:00Z", "2023-02-29T00:00:00Z", "1969-12-31T23:59:59Z",
                          "0001-01-01T00:00:00Z", "2024-04-31T00:00:00Z", "2024-05-01T24:00:00Z",
                          "2024-05-01T10:60:00Z", "2024-05-01T10:00:00", "2024-05-01", "2024-05-01T10:00Z",
                          "2024-05-01T10:00:00+0200", "no es fecha", ""})
        QTest::newRow(t) << QString::fromLatin1(t);
}

void PruebaRegistros::fechas()
{
    QFETCH(QString, texto);
    // Qt's own reading is the judge of what counts as a date, odd forms such as hour 24 or a
    // lower-case t included. A text without a zone is read as local time, so its expected value
    // changes with the machine.
    const QDateTime qt = QDateTime::fromString(texto, Qt::ISODateWithMs);
    // Comparing milliseconds since 1970 leaves the time zone out of it, and an invalid date
    // becomes nullopt, not 0, which would be the first instant of 1970.
    const std::optional<qint64> esperado = qt.isValid() ? std::optional(qt.toMSecsSinceEpoch()) : std::nullopt;
    QCOMPARE(Entrada::leerFecha(texto), esperado);
}
