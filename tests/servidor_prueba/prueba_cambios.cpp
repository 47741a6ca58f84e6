/*
 * Checks the requests that change files: delete, move, copy, rename, create a folder, and undo.
 * Each test starts its own server on a fresh demo household, signs in, sends requests, and
 * compares both the answer and the files on disk, since a right status proves little if the disk
 * disagrees. The number a change returns as "movimiento" is what a later undo request needs. The
 * tables pair each request with its status and error code, and refused requests are checked for
 * leaving things as they were.
 */
#include "prueba_cambios.h"

#include "banco.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace prueba;

namespace {
// A file that cannot be opened reads as empty, just like an empty one, so the tests check
// existence separately where the difference matters.
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the "rutas" list of a request. The names are read as UTF-8, so accents survive.
QJsonArray rutas(std::initializer_list<const char *> lista)
{
    QJsonArray salida;
    for (const char *r : lista)
        salida.append(QString::fromUtf8(r));
    return salida;
}
} // namespace

void PruebaCambios::eliminarYDeshacer()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    // Read before the deletion, to prove later that undoing brings back the same bytes and not
    // merely a file of that name.
    const QByteArray antes = leer(banco.enDisco("/Familia/Gastos.csv"));
    // The third path lies inside the second. The server must fold it into its folder: handled on
    // its own, it would no longer be found once the folder was gone.
    const Respuesta r = banco.json("POST", "/api/docs/eliminar",
                                   {{"rutas", rutas({"/Familia/Gastos.csv", "/Familia/Muchas notas",
                                                     "/Familia/Muchas notas/nota-0001.txt"})}}, beto);
    QCOMPARE(r.estado, 200);
    QCOMPARE(r.objeto().value("rutas").toArray().size(), 2); // the note went with its folder
    const int movimiento = r.objeto().value("movimiento").toInt();
    QVERIFY(movimiento > 0);
    QVERIFY(!QFileInfo::exists(banco.enDisco("/Familia/Gastos.csv")));
    QVERIFY(!QFileInfo::exists(banco.enDisco("/Familia/Muchas notas")));
    // Deleting moves things to the trash under the root, and undoing depends on them being there.
    QVERIFY(!QDir(banco.raiz() + "/papelera").isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));

    const Respuesta vuelta = banco.json("POST", "/api/docs/deshacer", {{"movimiento", movimiento}}, beto);
    QCOMPARE(vuelta.estado, 200);
    QCOMPARE(leer(banco.enDisco("/Familia/Gastos.csv")), antes);
    // All 2000 notes are back, so the one that was also named on its own was neither lost nor left
    // behind in the trash.
    QCOMPARE(QDir(banco.enDisco("/Familia/Muchas notas")).entryList(QDir::Files).size(), 2000);

    // A movement can be undone once. After that its number is answered like one that never
    // existed.
    const Respuesta otraVez = banco.json("POST", "/api/docs/deshacer", {{"movimiento", movimiento}}, beto);
    QCOMPARE(otraVez.estado, 404);
    QCOMPARE(otraVez.error(), QStringLiteral("no_existe"));
}

void PruebaCambios::deshacerConAlgoEnElCamino()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const int movimiento = banco.json("POST", "/api/docs/eliminar", {{"rutas", rutas({"/Familia/Recetas.md", "/Familia/Gastos.csv"})}}, beto)
                               .objeto().value("movimiento").toInt();
    // Written straight to disk, without the server knowing, so the deleted file's old place is
    // taken when the undo arrives.
    QFile nuevo(banco.enDisco("/Familia/Recetas.md"));
    QVERIFY(nuevo.open(QIODevice::WriteOnly));
    nuevo.write("otra receta");
    nuevo.close();
    // Nothing stands in the way of Gastos.csv, yet it must not come back alone: one taken place
    // refuses the whole undo, and the new file keeps its text.
    const Respuesta r = banco.json("POST", "/api/docs/deshacer", {{"movimiento", movimiento}}, beto);
    QCOMPARE(r.estado, 409);
    QCOMPARE(r.error(), QStringLiteral("ya_existe"));
    QCOMPARE(leer(banco.enDisco("/Familia/Recetas.md")), QByteArray("otra receta"));
    QVERIFY(!QFileInfo::exists(banco.enDisco("/Familia/Gastos.csv"))); // all or nothing
}

void PruebaCambios::deshacerAjenoODesconocido_data()
{
    QTest::addColumn<QJsonValue>("movimiento");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    // A null value tells the test to put in the number of a real movement of somebody else. The
    // answer is the same as for an unknown number, so it does not reveal that the movement exists.
    QTest::newRow("de otra persona") << QJsonValue() << 404 << "no_existe";
    QTest::newRow("desconocido") << QJsonValue(987654) << 404 << "no_existe";
    QTest::newRow("negativo") << QJsonValue(-3) << 400 << "numero_invalido";
    // The number is valid JSON but far beyond any integer type, so it has to be refused before it
    // is converted.
    QTest::newRow("enorme") << QJsonValue(1e300) << 400 << "numero_invalido";
    // A value of the wrong type counts as missing, even if its text would read as a number.
    QTest::newRow("texto") << QJsonValue("7") << 400 << "falta_dato";
}

void PruebaCambios::deshacerAjenoODesconocido()
{
    QFETCH(QJsonValue, movimiento);
    QFETCH(int, estado);
    QFETCH(QString, error);
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const QString ana = banco.entrar(demo::usuarioAna, demo::claveAna);
    // Beto deletes and Ana tries to undo. QFETCH made a local copy, so replacing the value leaves
    // the table's row alone.
    if (movimiento.isNull())
        movimiento = banco.json("POST", "/api/docs/eliminar", {{"rutas", rutas({"/Familia/Recetas.md"})}}, beto)
                         .objeto().value("movimiento");
    const Respuesta r = banco.json("POST", "/api/docs/deshacer", {{"movimiento", movimiento}}, ana);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
}

void PruebaCambios::mover_data()
{
    QTest::addColumn<QString>("quien");
    // The whole request is a column, so a row can leave a field out or send an empty list.
    QTest::addColumn<QJsonObject>("pedido");
    QTest::addColumn<bool>("otroDisco");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("quedan"); // paths that exist afterwards
    QTest::addColumn<QStringList>("noQuedan");
    const QJsonObject aFotos{{"rutas", rutas({"/Familia/Gastos.csv"})}, {"destino", "/Fotos"}, {"copiar", false}};
    // A separate copy of the object, so setting "copiar" here leaves aFotos as a move.
    QJsonObject copia = aFotos;
    copia["copiar"] = true;
    QTest::newRow("mover") << "beto" << aFotos << false << 200 << "" << QStringList{"/Fotos/Gastos.csv"}
                           << QStringList{"/Familia/Gastos.csv"};
    QTest::newRow("copiar") << "beto" << copia << false << 200 << "" << QStringList{"/Fotos/Gastos.csv", "/Familia/Gastos.csv"}
                            << QStringList{};
    // The last of the notes is looked for at the destination, which shows that the folder went
    // with its contents.
    QTest::newRow("a su espacio, una carpeta") << "beto"
        << QJsonObject{{"rutas", rutas({"/Familia/Muchas notas"})}, {"destino", "/homes/beto/Documentos"}, {"copiar", false}}
        << false << 200 << "" << QStringList{"/homes/beto/Documentos/Muchas notas/nota-2000.txt"} << QStringList{"/Familia/Muchas notas"};
    // A move between disks is refused and the file stays where it was. The copy further down goes
    // through under the same condition, so it is the move that is tied to one disk.
    QTest::newRow("otro disco") << "beto" << aFotos << true << 409 << "otro_disco" << QStringList{"/Familia/Gastos.csv"}
                                << QStringList{"/Fotos/Gastos.csv"};
    QTest::newRow("copiar aunque sea otro disco") << "beto" << copia << true << 200 << "" << QStringList{"/Fotos/Gastos.csv"}
                                                  << QStringList{};
    // The file is copied into the folder it is already in, so its own name is the clash.
    QTest::newRow("ya existe") << "beto"
        << QJsonObject{{"rutas", rutas({"/Fotos/Playa.jpg"})}, {"destino", "/Fotos"}, {"copiar", true}} << false << 409
        << "ya_existe" << QStringList{} << QStringList{};
    // The folder is its own destination. Carrying this out would put it inside itself, so the
    // request is refused as a bad path.
    QTest::newRow("dentro de sí") << "beto"
        << QJsonObject{{"rutas", rutas({"/homes/beto/Documentos"})}, {"destino", "/homes/beto/Documentos"}, {"copiar", false}}
        << false << 400 << "ruta_invalida" << QStringList{"/homes/beto/Documentos"} << QStringList{};
    // Beto may move files into /Fotos, as the first row shows, but the place itself cannot be
    // moved.
    QTest::newRow("el lugar mismo") << "beto"
        << QJsonObject{{"rutas", rutas({"/Fotos"})}, {"destino", "/homes/beto"}, {"copiar", false}} << false << 403
        << "no_permitido" << QStringList{"/Fotos"} << QStringList{};
    // Both the file and the destination exist, so the refusal comes from who is asking.
    QTest::newRow("invitado no mueve") << "caro"
        << QJsonObject{{"rutas", rutas({"/Familia/Gastos.csv"})}, {"destino", "/Familia/Muchas notas"}, {"copiar", false}}
        << false << 403 << "no_permitido" << QStringList{"/Familia/Gastos.csv"} << QStringList{};
    QTest::newRow("destino que no existe") << "beto"
        << QJsonObject{{"rutas", rutas({"/Familia/Gastos.csv"})}, {"destino", "/Familia/nada"}, {"copiar", false}} << false
        << 404 << "no_existe" << QStringList{"/Familia/Gastos.csv"} << QStringList{};
    QTest::newRow("sin rutas") << "beto" << QJsonObject{{"rutas", QJsonArray()}, {"destino", "/Fotos"}, {"copiar", false}}
                               << false << 400 << "falta_dato" << QStringList{} << QStringList{};
    // There is no default for "copiar": leaving it out is an error, not a silent move.
    QTest::newRow("sin copiar") << "beto" << QJsonObject{{"rutas", rutas({"/Familia/Gastos.csv"})}, {"destino", "/Fotos"}}
                                << false << 400 << "falta_dato" << QStringList{} << QStringList{};
}

void PruebaCambios::mover()
{
    QFETCH(QString, quien);
    QFETCH(QJsonObject, pedido);
    QFETCH(bool, otroDisco);
    QFETCH(int, estado);
    QFETCH(QString, error);
    QFETCH(QStringList, quedan);
    QFETCH(QStringList, noQuedan);
    Banco banco;
    // Any name other than "beto" signs in as Caro, so a third person in the table would need a
    // change here.
    const QString acceso = quien == QLatin1String("beto") ? banco.entrar(demo::usuarioBeto, demo::claveBeto)
                                                          : banco.entrar(demo::usuarioCaro, demo::claveCaro);
    // Set before the request in every row, since it decides whether a move can be carried out.
    banco.servidor().simularOtroDisco(otroDisco);
    const Respuesta r = banco.json("POST", "/api/docs/mover", pedido, acceso);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
    if (estado == 200) {
        QVERIFY(r.objeto().value("movimiento").toInt() > 0);
        // One resulting path for each path asked for. No row that succeeds names a path inside
        // another, which would make the result shorter.
        QCOMPARE(r.objeto().value("rutas").toArray().size(), pedido.value("rutas").toArray().size());
    }
    // These checks also run for refused requests, where they show that the source is still in
    // place. QVERIFY2 names the path that failed.
    for (const QString &ruta : quedan)
        QVERIFY2(QFileInfo::exists(banco.enDisco(ruta)), qPrintable(ruta));
    for (const QString &ruta : noQuedan)
        QVERIFY2(!QFileInfo::exists(banco.enDisco(ruta)), qPrintable(ruta));
}

void PruebaCambios::deshacerMoverYCopiar()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    // Two movements are pending at once and the older is undone first, so undoing is not limited
    // to the latest change.
    const int movido = banco.json("POST", "/api/docs/mover",
                                  {{"rutas", rutas({"/Familia/Recetas.md"})}, {"destino", "/homes/beto"}, {"copiar", false}}, beto)
                           .objeto().value("movimiento").toInt();
    const int copiado = banco.json("POST", "/api/docs/mover",
                                   {{"rutas", rutas({"/Familia/Gastos.csv"})}, {"destino", "/Fotos"}, {"copiar", true}}, beto)
                            .objeto().value("movimiento").toInt();
    QCOMPARE(banco.json("POST", "/api/docs/deshacer", {{"movimiento", movido}}, beto).estado, 200);
    QVERIFY(QFileInfo::exists(banco.enDisco("/Familia/Recetas.md")));
    QVERIFY(!QFileInfo::exists(banco.enDisco("/homes/beto/Recetas.md")));
    // Undoing a copy removes the copy and leaves the source alone, whereas undoing a move takes
    // the file back.
    QCOMPARE(banco.json("POST", "/api/docs/deshacer", {{"movimiento", copiado}}, beto).estado, 200);
    QVERIFY(!QFileInfo::exists(banco.enDisco("/Fotos/Gastos.csv")));
    QVERIFY(QFileInfo::exists(banco.enDisco("/Familia/Gastos.csv")));
}

void PruebaCambios::renombrar_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    // The path that must exist afterwards: the new one after a success, and mostly the untouched
    // old one after a refusal.
    QTest::addColumn<QString>("queda");
    QTest::newRow("bien") << "/Familia/Gastos.csv" << "Gastos 2024.csv" << 200 << "" << "/Familia/Gastos 2024.csv";
    QTest::newRow("carpeta") << "/Familia/Muchas notas" << "Notas" << 200 << "" << "/Familia/Notas";
    // Keeping the name is a success. A bare check for an existing target would find the file
    // itself and answer ya_existe.
    QTest::newRow("el mismo nombre") << "/Familia/Gastos.csv" << "Gastos.csv" << 200 << "" << "/Familia/Gastos.csv";
    QTest::newRow("ya existe") << "/Familia/Gastos.csv" << "Recetas.md" << 409 << "ya_existe" << "/Familia/Gastos.csv";
    // A name is a single step of a path: a slash would move the file elsewhere, and ".." would
    // point to the parent folder.
    QTest::newRow("con barra") << "/Familia/Gastos.csv" << "a/b.csv" << 400 << "ruta_invalida" << "/Familia/Gastos.csv";
    QTest::newRow("con punto al empezar") << "/Familia/Gastos.csv" << ".oculto" << 400 << "ruta_invalida" << "/Familia/Gastos.csv";
    QTest::newRow("subir un nivel") << "/Familia/Gastos.csv" << ".." << 400 << "ruta_invalida" << "/Familia/Gastos.csv";
    QTest::newRow("vacío") << "/Familia/Gastos.csv" << "" << 400 << "ruta_invalida" << "/Familia/Gastos.csv";
    QTest::newRow("el lugar") << "/Familia" << "Otra" << 403 << "no_permitido" << "/Familia";
    // The file never existed, so the row names its folder, which must still be there.
    QTest::newRow("no existe") << "/Familia/nada.txt" << "algo.txt" << 404 << "no_existe" << "/Familia";
}

void PruebaCambios::renombrar()
{
    QFETCH(QString, ruta);
    QFETCH(QString, nombre);
    QFETCH(int, estado);
    QFETCH(QString, error);
    QFETCH(QString, queda);
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const Respuesta r = banco.json("POST", "/api/docs/renombrar", {{"ruta", ruta}, {"nombre", nombre}}, beto);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
    // The answer carries the full new path, not just the name, so "Gastos 2024.csv" comes back as
    // "/Familia/Gastos 2024.csv".
    if (estado == 200)
        QCOMPARE(r.objeto().value("ruta").toString(), queda);
    QVERIFY(QFileInfo::exists(banco.enDisco(queda)));
}

void PruebaCambios::carpetaNueva_data()
{
    QTest::addColumn<QString>("quien");
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("bien") << "beto" << "/homes/beto" << "Viajes" << 200 << "";
    // The accented name has to come through the JSON and the file system unchanged, since it is
    // compared in the answer and looked up on disk.
    QTest::newRow("con acentos") << "beto" << "/Familia" << "Álbum de fotos" << 200 << "";
    QTest::newRow("ya existe") << "beto" << "/homes/beto" << "Documentos" << 409 << "ya_existe";
    // The name sent is a\b, with one backslash, which is refused just as a slash is in a new name.
    QTest::newRow("nombre malo") << "beto" << "/homes/beto" << "a\\b" << 400 << "ruta_invalida";
    QTest::newRow("padre que no existe") << "beto" << "/homes/beto/nada" << "x" << 404 << "no_existe";
    QTest::newRow("invitada") << "caro" << "/Familia" << "Mía" << 403 << "no_permitido";
}

void PruebaCambios::carpetaNueva()
{
    QFETCH(QString, quien);
    QFETCH(QString, ruta);
    QFETCH(QString, nombre);
    QFETCH(int, estado);
    QFETCH(QString, error);
    Banco banco;
    const QString acceso = quien == QLatin1String("beto") ? banco.entrar(demo::usuarioBeto, demo::claveBeto)
                                                          : banco.entrar(demo::usuarioCaro, demo::claveCaro);
    const Respuesta r = banco.json("POST", "/api/docs/carpeta-nueva", {{"ruta", ruta}, {"nombre", nombre}}, acceso);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
    // A refused request has no path or movement to go on with.
    if (estado != 200)
        return;
    const QString nueva = ruta + QLatin1Char('/') + nombre;
    QCOMPARE(r.objeto().value("ruta").toString(), nueva);
    QVERIFY(QFileInfo(banco.enDisco(nueva)).isDir());
    // Creating a folder is a movement as well, and undoing it removes the folder. The number goes
    // back as the JSON value that came in, under the same person's token.
    QCOMPARE(banco.json("POST", "/api/docs/deshacer", {{"movimiento", r.objeto().value("movimiento")}}, acceso).estado, 200);
    QVERIFY(!QFileInfo::exists(banco.enDisco(nueva)));
}

void PruebaCambios::sinEspacio()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    // The household already holds more than this, so anything that needs room is refused.
    banco.servidor().fijarCuota(1); // already over
    Respuesta r = banco.json("POST", "/api/docs/mover",
                             {{"rutas", rutas({"/Familia/Atardecer.jpg"})}, {"destino", "/Fotos"}, {"copiar", true}}, beto);
    QCOMPARE(r.estado, 507);
    QCOMPARE(r.error(), QStringLiteral("sin_espacio"));
    // The refusal must come before a file appears at the destination, or leave none behind.
    QVERIFY(!QFileInfo::exists(banco.enDisco("/Fotos/Atardecer.jpg")));
    // Moving takes no room.
    r = banco.json("POST", "/api/docs/mover", {{"rutas", rutas({"/Familia/Atardecer.jpg"})}, {"destino", "/Fotos"}, {"copiar", false}}, beto);
    QCOMPARE(r.estado, 200);
    // -1 lifts the limit. The file now lies in /Fotos after the move, so the copy goes the other
    // way, to the place the move left free; otherwise it would end in ya_existe.
    banco.servidor().fijarCuota(-1);
    r = banco.json("POST", "/api/docs/mover", {{"rutas", rutas({"/Fotos/Atardecer.jpg"})}, {"destino", "/Familia"}, {"copiar", true}}, beto);
    QCOMPARE(r.estado, 200);
}

void PruebaCambios::deshacerTrasReinicio()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const int movimiento = banco.json("POST", "/api/docs/eliminar", {{"rutas", rutas({"/Familia/Informe.pdf"})}}, beto)
                               .objeto().value("movimiento").toInt();
    // The server object is destroyed here, so the movement can be undone only if its record was
    // kept under the root along with the trash.
    banco.reiniciar();
    // Signs in again, so the test does not depend on the old token outliving the restart. The
    // movement belongs to the person and not to the session that made it.
    const QString otra = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    QCOMPARE(banco.json("POST", "/api/docs/deshacer", {{"movimiento", movimiento}}, otra).estado, 200);
    QVERIFY(QFileInfo::exists(banco.enDisco("/Familia/Informe.pdf")));
}
