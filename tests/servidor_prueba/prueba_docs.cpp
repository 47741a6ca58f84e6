/*
 * Checks the reading side of the documents API: the places a person sees, folder listings, text
 * previews, downloads with ranges, thumbnails, and the refusals that keep people inside their
 * places. The tests sign in as Ana, Beto or Caro, whose differing access is part of what is
 * measured, and compare replies with fixed values or with the file on disk. They share the Banco
 * in m_banco, so they must leave alone what others look at. The test of symbolic links plants its
 * own in a sample folder and therefore uses a separate Banco.
 */
#include "prueba_docs.h"

#include "banco.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QImage>
#include <QTest>

#include <algorithm>

using namespace prueba;

PruebaDocs::PruebaDocs() = default;
PruebaDocs::~PruebaDocs() = default;

void PruebaDocs::initTestCase()
{
    // Built once for the run, so the sample documents are not set up again for each row.
    m_banco = std::make_unique<Banco>();
}

void PruebaDocs::cleanupTestCase()
{
    m_banco.reset();
}

// The three people cover the cases: Ana without a connected space, Beto with one, and Caro, a
// guest who sees one folder and can't write to it. The order counts: own space first, then
// household folders.
void PruebaDocs::lugares_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QStringList>("esperados"); // "ruta tipo escribible"
    QTest::newRow("ana") << demo::usuarioAna << demo::claveAna << QStringList{"/Familia casa true", "/Fotos casa true"};
    QTest::newRow("beto") << demo::usuarioBeto << demo::claveBeto
                          << QStringList{"/homes/beto espacio true", "/Familia casa true", "/Fotos casa true"};
    QTest::newRow("caro") << demo::usuarioCaro << demo::claveCaro << QStringList{"/Familia casa false"};
}

void PruebaDocs::lugares()
{
    QFETCH(QString, usuario);
    QFETCH(QString, clave);
    QFETCH(QStringList, esperados);
    Banco &banco = *m_banco;
    const QString acceso = banco.entrar(qPrintable(usuario), qPrintable(clave));
    const Respuesta r = banco.pedir("GET", "/api/docs/lugares", {}, acceso);
    QCOMPARE(r.estado, 200);
    QStringList vistos;
    for (const QJsonValue &v : r.lista()) {
        const QJsonObject o = v.toObject();
        QVERIFY(!o.value("nombre").toString().isEmpty());
        vistos.append(QStringLiteral("%1 %2 %3").arg(o.value("ruta").toString(), o.value("tipo").toString(),
                                                     o.value("escribible").toBool() ? "true" : "false"));
        // Household folders also say who sees them, as an object in "se_ve"; a personal space
        // isn't held to that here.
        if (o.value("tipo") == QJsonValue("casa"))
            QVERIFY(o.value("se_ve").isObject());
    }
    QCOMPARE(vistos, esperados);
}

void PruebaDocs::carpeta()
{
    Banco &banco = *m_banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    Respuesta r = banco.pedir("GET", "/api/docs/carpeta" + Banco::consulta({{"ruta", "/Familia"}}), {}, beto);
    QCOMPARE(r.estado, 200);
    QCOMPARE(r.objeto().value("ruta").toString(), QStringLiteral("/Familia"));
    QCOMPARE(r.objeto().value("escribible"), QJsonValue(true));
    // Indexed by name so that these checks don't depend on order, nor on other entries in
    // /Familia. That is why the ordering test can add a folder there on the shared Banco.
    QHash<QString, QJsonObject> porNombre;
    for (const QJsonValue &v : r.objeto().value("entradas").toArray())
        porNombre.insert(v.toObject().value("nombre").toString(), v.toObject());
    QVERIFY(porNombre.value("Muchas notas").value("carpeta").toBool());
    const QJsonObject foto = porNombre.value("Atardecer.jpg");
    QCOMPARE(foto.value("ruta").toString(), QStringLiteral("/Familia/Atardecer.jpg"));
    QCOMPARE(foto.value("tipo").toString(), QStringLiteral("image/jpeg"));
    QCOMPARE(qint64(foto.value("tamano").toDouble()), QFileInfo(banco.enDisco("/Familia/Atardecer.jpg")).size());
    QVERIFY(QDateTime::fromString(foto.value("modificado").toString(), Qt::ISODate).isValid());
    // fromString() would also accept a date with an offset or with no zone, so the final Z is
    // checked apart to make sure it is UTC.
    QVERIFY(foto.value("modificado").toString().endsWith(QLatin1Char('Z')));
    for (const char *nombre : {"Plano de la casa.png", "Informe.pdf", "Lista de compras.txt", "Recetas.md", "Gastos.csv",
                               "Carta.docx", "Fotos viejas.zip", "Nota de voz.mp3", "Paseo.mp4"})
        QVERIFY2(porNombre.contains(QString::fromUtf8(nombre)), nombre);
    QCOMPARE(porNombre.value(QStringLiteral("Vacío.txt")).value("tamano").toInt(), 0);

    r = banco.pedir("GET", "/api/docs/carpeta" + Banco::consulta({{"ruta", "/Familia/Muchas notas"}}), {}, beto);
    // A large folder arrives whole in one reply, with no paging or cut-off.
    QCOMPARE(r.objeto().value("entradas").toArray().size(), 2000);

    const QString caro = banco.entrar(demo::usuarioCaro, demo::claveCaro);
    r = banco.pedir("GET", "/api/docs/carpeta" + Banco::consulta({{"ruta", "/Familia"}}), {}, caro);
    // "escribible" depends on who asks: the same folder was writable for Beto above.
    QCOMPARE(r.objeto().value("escribible"), QJsonValue(false));
}

// Folders first, then names without regard to case (ASCII and other letters mixed, as Qt
// compares them), each name and path escaped as JSON asks and each date in UTC.
void PruebaDocs::carpetaEnOrdenYBienEscrita()
{
    Banco &banco = *m_banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const QString carpeta = banco.enDisco(QStringLiteral("/Familia/Orden"));
    // Created in reverse, zeta before Alfa, so a listing in creation order would not pass by
    // accident.
    QVERIFY(QDir().mkpath(carpeta + QStringLiteral("/zeta")));
    QVERIFY(QDir().mkpath(carpeta + QStringLiteral("/Alfa")));
    // The names mix upper and lower case, accents, a leading underscore and double quotes, which
    // JSON must escape.
    const QStringList archivos{QStringLiteral("b.txt"), QStringLiteral("B2.txt"), QStringLiteral("a.TXT"),
                               QStringLiteral("_guion"), QStringLiteral("Ñu.md"), QStringLiteral("ñandú.md"),
                               QStringLiteral("nube"), QStringLiteral("comillas \"y\" barra.txt"),
                               QStringLiteral("Über.pdf"), QStringLiteral("año viejo.txt")};
    // Before 1970 on purpose: it is -14182940 seconds in Unix time, so the server has to format
    // negative times correctly.
    const QDateTime antiguo(QDate(1969, 7, 20), QTime(20, 17, 40), Qt::UTC);
    for (const QString &nombre : archivos) {
        QFile archivo(carpeta + QLatin1Char('/') + nombre);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("hola");
        // The bytes must reach the file before its time is set. Left in the buffer, they would be
        // written on closing and the modification time would become the present.
        QVERIFY(archivo.flush());
        QVERIFY(archivo.setFileTime(antiguo, QFileDevice::FileModificationTime));
    }
    const Respuesta r = banco.pedir("GET", "/api/docs/carpeta" + Banco::consulta({{"ruta", "/Familia/Orden"}}), {}, beto);
    QCOMPARE(r.estado, 200);
    QStringList nombres;
    for (const QJsonValue &v : r.objeto().value("entradas").toArray()) {
        const QJsonObject o = v.toObject();
        nombres.append(o.value("nombre").toString());
        QCOMPARE(o.value("ruta").toString(), QStringLiteral("/Familia/Orden/") + nombres.constLast());
        // Folders are left out because their times were not set, and adding files changes them
        // anyway.
        if (!o.value("carpeta").toBool()) {
            QCOMPARE(o.value("modificado").toString(), QStringLiteral("1969-07-20T20:17:40Z"));
            QCOMPARE(o.value("tamano").toInteger(), 4);
        }
    }
    QStringList esperados = archivos;
    // Compares by code point after folding case, without locale rules. So "_guion" precedes
    // "a.TXT", "b.txt" precedes "B2.txt" ('.' is below '2'), and "ñandú.md" and "Über.pdf" come
    // after "nube".
    std::sort(esperados.begin(), esperados.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Prepending zeta and then Alfa leaves Alfa first, with both folders ahead of the files.
    esperados.prepend(QStringLiteral("zeta"));
    esperados.prepend(QStringLiteral("Alfa"));
    QCOMPARE(nombres, esperados);
}

// An empty "contiene" is a stricter demand than it looks: the text must be exactly empty, not
// merely contain nothing in particular.
void PruebaDocs::vista_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("contiene");
    QTest::newRow("texto") << "/Familia/Lista de compras.txt" << 200 << "Café";
    QTest::newRow("markdown") << "/Familia/Recetas.md" << 200 << "# Recetas";
    QTest::newRow("csv") << "/Familia/Gastos.csv" << 200 << "enero,5200";
    // The line break shows that paragraphs of the document are kept apart in the extracted text.
    QTest::newRow("docx") << "/Familia/Carta.docx" << 200 << "Querida familia:\nEsta carta";
    QTest::newRow("pdf sin texto") << "/Familia/Informe.pdf" << 200 << "";
    QTest::newRow("imagen sin texto") << "/Familia/Atardecer.jpg" << 200 << "";
    QTest::newRow("vacío") << "/Familia/Vacío.txt" << 200 << "";
    QTest::newRow("carpeta") << "/Familia/Muchas notas" << 400 << "";
}

void PruebaDocs::vista()
{
    QFETCH(QString, ruta);
    QFETCH(int, estado);
    QFETCH(QString, contiene);
    Banco &banco = *m_banco;
    const QString acceso = banco.entrar(demo::usuarioCaro, demo::claveCaro);
    const Respuesta r = banco.pedir("GET", "/api/docs/vista" + Banco::consulta({{"ruta", ruta}}), {}, acceso);
    QCOMPARE(r.estado, estado);
    if (estado != 200) {
        // The error is fixed here, not in the rows, so a failing row for another reason would need
        // its own column.
        QCOMPARE(r.error(), QStringLiteral("es_carpeta"));
        return;
    }
    const QString texto = r.objeto().value("texto").toString();
    // toString() gives an empty string for an absent member too, so this is what tells "no text"
    // from "no answer".
    QVERIFY(r.objeto().value("texto").isString());
    if (contiene.isEmpty())
        QCOMPARE(texto, QString());
    else
        QVERIFY2(texto.contains(contiene), qPrintable(texto));
}

// Uses Caro, who can't write to /Familia, since reading is enough to download. The expected bytes
// come straight from the disk.
void PruebaDocs::archivo()
{
    Banco &banco = *m_banco;
    const QString acceso = banco.entrar(demo::usuarioCaro, demo::claveCaro);
    QFile enDisco(banco.enDisco("/Familia/Informe.pdf"));
    QVERIFY(enDisco.open(QIODevice::ReadOnly));
    const QByteArray todo = enDisco.readAll();
    const QString camino = "/api/docs/archivo" + Banco::consulta({{"ruta", "/Familia/Informe.pdf"}});

    Respuesta r = banco.pedir("GET", camino, {}, acceso);
    QCOMPARE(r.estado, 200);
    QCOMPARE(r.cuerpo, todo);
    QCOMPARE(r.encabezado("Content-Type"), QStringLiteral("application/pdf"));

    // Both ends of a range are included, so 5-14 is 10 bytes, hence mid(5, 10).
    r = banco.pedir("GET", camino, {}, acceso, {{"Range", "bytes=5-14"}});
    QCOMPARE(r.estado, 206);
    QCOMPARE(r.cuerpo, todo.mid(5, 10));
    QCOMPARE(r.encabezado("Content-Range"), QStringLiteral("bytes 5-14/%1").arg(todo.size()));

    r = banco.pedir("GET", camino, {}, acceso, {{"Range", QStringLiteral("bytes=%1-").arg(todo.size()).toStdString()}});
    QCOMPARE(r.estado, 416);
    QCOMPARE(r.error(), QStringLiteral("rango_invalido"));
    QCOMPARE(r.encabezado("Content-Range"), QStringLiteral("bytes */%1").arg(todo.size()));
    // With no start, the number is a length counted from the end: the last 4 bytes.
    r = banco.pedir("GET", camino, {}, acceso, {{"Range", "bytes=-4"}});
    QCOMPARE(r.estado, 206);
    QCOMPARE(r.cuerpo, todo.right(4));
    // A refusal is whole JSON even when a range was asked for.
    r = banco.pedir("GET", "/api/docs/archivo?ruta=%2FFamilia%2Fnada.pdf", {}, acceso, {{"Range", "bytes=2-3"}});
    QCOMPARE(r.estado, 404);
    QCOMPARE(r.error(), QStringLiteral("no_existe"));

    // Players fetch with the token in the query; nothing else takes it there.
    r = banco.pedir("GET", camino + "&t=" + acceso);
    QCOMPARE(r.estado, 200);
    QCOMPARE(r.cuerpo, todo);
    // Without a token, or with a wrong one in the query, the same address is refused.
    QCOMPARE(banco.pedir("GET", camino).estado, 401);
    QCOMPARE(banco.pedir("GET", camino + "&t=otra").estado, 401);
    QCOMPARE(banco.pedir("GET", "/api/docs/carpeta?ruta=%2FFamilia&t=" + acceso).estado, 401);
}

// "lado" is text so that rows can send values that are not numbers or don't fit an integer. It
// limits the longer side, and the other follows the proportions: a tall picture at 256 becomes 171
// by 256.
void PruebaDocs::miniatura_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("lado");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QSize>("tamano");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("jpeg") << "/Familia/Atardecer.jpg" << "128" << 200 << QSize(128, 85) << "image/jpeg";
    QTest::newRow("jpeg alto") << "/Fotos/Nieve.jpg" << "256" << 200 << QSize(171, 256) << "image/jpeg";
    QTest::newRow("png con alfa") << "/Familia/Plano de la casa.png" << "256" << 200 << QSize(256, 256) << "image/png";
    // 4096 is a valid request, but the picture is 640 wide and is returned at that size, not
    // enlarged.
    QTest::newRow("nunca más grande") << "/Familia/Plano de la casa.png" << "4096" << 200 << QSize(640, 640) << "image/png";
    // The page has A4 proportions, so a height of 1600 gives a width of 1600 / 1.414, about 1131.
    QTest::newRow("pdf") << "/Familia/Informe.pdf" << "1600" << 200 << QSize(1131, 1600) << "image/jpeg";
    QTest::newRow("texto") << "/Familia/Recetas.md" << "128" << 415 << QSize() << "";
    QTest::newRow("lado cero") << "/Familia/Atardecer.jpg" << "0" << 400 << QSize() << "";
    // Larger than a 64-bit integer can hold; it must be refused, not wrapped or cut to some valid
    // size.
    QTest::newRow("lado enorme") << "/Familia/Atardecer.jpg" << "99999999999999999999" << 400 << QSize() << "";
    QTest::newRow("lado negativo") << "/Familia/Atardecer.jpg" << "-5" << 400 << QSize() << "";
    QTest::newRow("lado no número") << "/Familia/Atardecer.jpg" << "mucho" << 400 << QSize() << "";
}

void PruebaDocs::miniatura()
{
    QFETCH(QString, ruta);
    QFETCH(QString, lado);
    QFETCH(int, estado);
    QFETCH(QSize, tamano);
    QFETCH(QString, tipo);
    Banco &banco = *m_banco;
    const QString acceso = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    // The token travels in the query as "t", with no access argument to pedir.
    const Respuesta r = banco.pedir("GET", "/api/docs/miniatura" + Banco::consulta({{"ruta", ruta}, {"lado", lado}, {"t", acceso}}));
    QCOMPARE(r.estado, estado);
    if (estado != 200) {
        // The rows don't name an error code, so it is enough that there is one.
        QVERIFY(!r.error().isEmpty());
        return;
    }
    QCOMPARE(r.encabezado("Content-Type"), tipo);
    const QImage imagen = QImage::fromData(r.cuerpo);
    QCOMPARE(imagen.size(), tamano);
    if (ruta.endsWith(QLatin1String(".pdf"))) {
        // A rendered page: white paper with the page's coloured blocks on it.
        QCOMPARE(QColor(imagen.pixel(5, 5)).lightness() > 240, true);
        // For the 1131 by 1600 page this is pixel (565, 200), inside a bluish block. A blank page
        // would pass the corner check, so the lightness there is not enough by itself to prove the
        // drawing.
        QCOMPARE(QColor(imagen.pixel(imagen.width() / 2, imagen.height() / 8)).blue() > 180, true);
    }
}

// All rows are asked as Caro. A badly written path is 400, a well-written one outside her places
// is 403, and 404 is kept for what is absent inside them.
void PruebaDocs::errores_data()
{
    QTest::addColumn<QString>("camino");
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("no existe") << "/api/docs/carpeta" << "/Familia/nada" << 404 << "no_existe";
    QTest::newRow("un archivo no es carpeta") << "/api/docs/carpeta" << "/Familia/Gastos.csv" << 404 << "no_existe";
    QTest::newRow("relativa") << "/api/docs/carpeta" << "Familia" << 400 << "ruta_invalida";
    QTest::newRow("vacía") << "/api/docs/carpeta" << "" << 400 << "ruta_invalida";
    // Expects 400, not 403: the path is refused for its form before anyone asks where it would
    // lead.
    QTest::newRow("con ..") << "/api/docs/carpeta" << "/Familia/../homes/beto" << 400 << "ruta_invalida";
    QTest::newRow("con .") << "/api/docs/carpeta" << "/Familia/./Muchas notas" << 400 << "ruta_invalida";
    QTest::newRow("doble barra") << "/api/docs/carpeta" << "//Familia" << 400 << "ruta_invalida";
    QTest::newRow("barra invertida") << "/api/docs/carpeta" << "/Familia\\..\\homes" << 400 << "ruta_invalida";
    QTest::newRow("espacio ajeno") << "/api/docs/carpeta" << "/homes/beto" << 403 << "no_permitido";
    QTest::newRow("raíz del nas") << "/api/docs/carpeta" << "/" << 403 << "no_permitido";
    // Taken as a path within the NAS, where it falls outside her places.
    QTest::newRow("fuera del nas") << "/api/docs/archivo" << "/etc/passwd" << 403 << "no_permitido";
    QTest::newRow("carpeta que no ve") << "/api/docs/archivo" << "/Fotos/Playa.jpg" << 403 << "no_permitido";
    QTest::newRow("vista ajena") << "/api/docs/vista" << "/homes/beto/Documentos/Apuntes.md" << 403 << "no_permitido";
}

void PruebaDocs::errores()
{
    QFETCH(QString, camino);
    QFETCH(QString, ruta);
    QFETCH(int, estado);
    QFETCH(QString, error);
    Banco &banco = *m_banco;
    const QString caro = banco.entrar(demo::usuarioCaro, demo::claveCaro);
    const Respuesta r = banco.pedir("GET", camino + Banco::consulta({{"ruta", ruta}}), {}, caro);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
}

// A symbolic link must not widen access. Three are planted in /Familia: one to another place on
// the NAS, one to the system outside it, and one that stays within the folder.
void PruebaDocs::enlacesQueSalen()
{
    Banco banco;
    // QFile::link() takes the target first and the new link second.
    QVERIFY(QFile::link(banco.enDisco("/homes/beto"), banco.enDisco("/Familia/atajo")));
    QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), banco.enDisco("/Familia/sistema")));
    QVERIFY(QFile::link(banco.enDisco("/Familia/Recetas.md"), banco.enDisco("/Familia/Recetas (enlace).md")));
    const QString caro = banco.entrar(demo::usuarioCaro, demo::claveCaro);

    const Respuesta lista = banco.pedir("GET", "/api/docs/carpeta" + Banco::consulta({{"ruta", "/Familia"}}), {}, caro);
    QStringList nombres;
    for (const QJsonValue &v : lista.objeto().value("entradas").toArray())
        nombres.append(v.toObject().value("nombre").toString());
    QVERIFY(!nombres.contains("atajo"));
    QVERIFY(!nombres.contains("sistema"));
    QVERIFY(nombres.contains("Recetas (enlace).md")); // a link that stays inside is fine

    // Hiding the links from the listing is not enough, so they are also requested by name: the
    // link itself, a file reached through it, and the one that leaves the NAS.
    for (const char *ruta : {"/Familia/atajo", "/Familia/atajo/Documentos/Apuntes.md", "/Familia/sistema"}) {
        const Respuesta r = banco.pedir("GET", "/api/docs/archivo" + Banco::consulta({{"ruta", ruta}}), {}, caro);
        QCOMPARE(r.estado, 403);
        QCOMPARE(r.error(), QStringLiteral("no_permitido"));
    }
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    // Beto may write both to /Familia and to his own space, the link's target, and is still
    // refused: the rule is about the path leaving its place, not about who asks. The disk is then
    // checked to be sure that nothing was created before the refusal.
    const Respuesta nueva = banco.json("POST", "/api/docs/carpeta-nueva", {{"ruta", "/Familia/atajo"}, {"nombre", "x"}}, beto);
    QCOMPARE(nueva.estado, 403);
    QVERIFY(!QFileInfo::exists(banco.enDisco("/homes/beto/x")));
}
