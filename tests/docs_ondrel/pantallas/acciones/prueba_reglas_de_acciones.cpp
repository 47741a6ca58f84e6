// The rules behind the dialogs and menus: names, the destination picker, the menu's options.
#include "prueba_reglas_de_acciones.h"

#include "docs_ondrel/pantallas/acciones/acciones.h"
#include "docs_ondrel/pantallas/acciones/cuadros_en_qml.h"
#include "docs_ondrel/pantallas/acciones/estado_de_nombre.h"
#include "docs_ondrel/pantallas/acciones/estado_elegir_destino.h"
#include "docs_ondrel/pantallas/acciones/opcion_de_archivo.h"
#include "l10n/idiomas.h"

#include <QTest>

using namespace Qt::StringLiterals;

void PruebaReglasDeAcciones::initTestCase()
{
    // tituloDeEliminar compares whole English sentences, so the language is fixed before the tests
    // run. If it can't be installed, this check fails and Qt Test runs none of the test functions.
    QVERIFY(idiomas::instalar(u"en"_s));
}

void PruebaReglasDeAcciones::nombre_data()
{
    // invalido and confirmable are separate columns because a name can be neither: an empty or
    // unchanged name can't be confirmed, yet it isn't marked as wrong.
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("invalido");
    QTest::addColumn<bool>("confirmable");
    QTest::addColumn<QString>("limpio");

    QTest::newRow("new name") << "photo.jpg" << "beach.jpg" << false << true << "beach.jpg";
    QTest::newRow("same name") << "photo.jpg" << "photo.jpg" << false << false << "photo.jpg";
    // The comparison with the initial name comes after trimming: "  photo.jpg " becomes
    // "photo.jpg", which changes nothing.
    QTest::newRow("same name with blanks") << "photo.jpg" << "  photo.jpg " << false << false << "photo.jpg";
    QTest::newRow("blanks are trimmed") << "photo.jpg" << "  beach.jpg\t" << false << true << "beach.jpg";
    QTest::newRow("empty") << "photo.jpg" << "" << false << false << "";
    QTest::newRow("only blanks") << "photo.jpg" << "   " << false << false << "";
    QTest::newRow("dot dot") << "a" << ".." << true << false << "..";
    QTest::newRow("dot") << "a" << "." << true << false << ".";
    // A leading dot makes the name invalid, while the dots inside "b.c.d" below are accepted.
    QTest::newRow("hidden") << "a" << ".hidden" << true << false << ".hidden";
    QTest::newRow("slash") << "a" << "b/c" << true << false << "b/c";
    QTest::newRow("backslash") << "a" << "b\\c" << true << false << "b\\c";
    QTest::newRow("dot inside") << "a" << "b.c.d" << false << true << "b.c.d";
    // A suggested name counts as the initial one too, so it can't be confirmed until it is edited.
    QTest::newRow("suggested folder name") << "untitled folder" << "untitled folder" << false << false
                                           << "untitled folder";
    // Control characters are neither refused nor stripped: U+001B is still there in limpio.
    QTest::newRow("escape characters") << "a" << "\x1b[31mred" << false << true << "\x1b[31mred";
}

void PruebaReglasDeAcciones::nombre()
{
    QFETCH(QString, inicial);
    QFETCH(QString, texto);
    QFETCH(bool, invalido);
    QFETCH(bool, confirmable);
    QFETCH(QString, limpio);

    EstadoDeNombre estado;
    estado.setInicial(inicial);
    estado.setTexto(texto);
    QCOMPARE(estado.invalido(), invalido);
    QCOMPARE(estado.confirmable(), confirmable);
    QCOMPARE(estado.limpio(), limpio);
}

void PruebaReglasDeAcciones::seleccion_data()
{
    QTest::addColumn<QString>("nombre");
    // fin is the end of the selection, counted from the start of the name. It is the position of
    // the last dot, 11 in "archive.tar.gz", or the full length when there is no dot or when it
    // comes first, as with the 8 characters of ".profile".
    QTest::addColumn<int>("fin");

    QTest::newRow("keeps the extension") << "photo.jpg" << 5;
    QTest::newRow("last dot") << "archive.tar.gz" << 11;
    QTest::newRow("no dot") << "Notes" << 5;
    QTest::newRow("leading dot") << ".profile" << 8;
    QTest::newRow("dot at 1") << "a.b" << 1;
    QTest::newRow("empty") << "" << 0;
}

void PruebaReglasDeAcciones::seleccion()
{
    QFETCH(QString, nombre);
    QFETCH(int, fin);
    QCOMPARE(EstadoDeNombre::finDeSeleccion(nombre), fin);
}

void PruebaReglasDeAcciones::destinoConfirmable_data()
{
    QTest::addColumn<bool>("dentro");
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<bool>("escribible");
    QTest::addColumn<QStringList>("origenes");
    QTest::addColumn<bool>("confirmable");

    const QStringList unaCarpeta{u"/casa/Fotos/2024"_s};
    QTest::newRow("another folder") << true << "/casa/Docs" << true << unaCarpeta << true;
    // Outside a folder there is nowhere to put the items, so the answer is no even with escribible
    // true.
    QTest::newRow("at the places") << false << "" << true << unaCarpeta << false;
    QTest::newRow("not writable") << true << "/casa/Docs" << false << unaCarpeta << false;
    QTest::newRow("the folder itself") << true << "/casa/Fotos/2024" << true << unaCarpeta << false;
    QTest::newRow("inside it") << true << "/casa/Fotos/2024/enero" << true << unaCarpeta << false;
    QTest::newRow("its current parent") << true << "/casa/Fotos" << true << unaCarpeta << false;
    // "/casa/Fotos/2024b" begins with the text of the origin but is a different folder. Paths have
    // to be compared up to a slash, or this destination would be refused.
    QTest::newRow("a sibling with its name as prefix") << true << "/casa/Fotos/2024b" << true << unaCarpeta << true;
    // One origin that already sits in the destination is enough to refuse it: "/casa/Docs/b" is in
    // "/casa/Docs", even though "/casa/Fotos/a" is not.
    QTest::newRow("parent of one of several") << true << "/casa/Docs" << true
                                              << QStringList{u"/casa/Fotos/a"_s, u"/casa/Docs/b"_s} << false;
    // The direct parent is refused because the item is there already; a folder further up is a
    // real change.
    QTest::newRow("above the parent") << true << "/casa" << true << unaCarpeta << true;
}

void PruebaReglasDeAcciones::destinoConfirmable()
{
    QFETCH(bool, dentro);
    QFETCH(QString, carpeta);
    QFETCH(bool, escribible);
    QFETCH(QStringList, origenes);
    QFETCH(bool, confirmable);
    QCOMPARE(EstadoElegirDestino::confirmable(dentro, carpeta, escribible, origenes), confirmable);
}

void PruebaReglasDeAcciones::carpetaDeshabilitada_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<bool>("deshabilitada");

    // The origin is "/casa/a" in all the rows, set in the test below. The origin itself and what
    // lies under it are disabled; its parent stays open so that one can walk through it.
    QTest::newRow("an origin") << "/casa/a" << true;
    QTest::newRow("inside an origin") << "/casa/a/b" << true;
    QTest::newRow("prefix of the name only") << "/casa/ab" << false;
    QTest::newRow("parent") << "/casa" << false;
    QTest::newRow("elsewhere") << "/otra/a" << false;
}

void PruebaReglasDeAcciones::carpetaDeshabilitada()
{
    QFETCH(QString, ruta);
    QFETCH(bool, deshabilitada);
    QCOMPARE(EstadoElegirDestino::dentroDeOrigenes(ruta, {u"/casa/a"_s}), deshabilitada);
}

void PruebaReglasDeAcciones::opciones_data()
{
    using A = OpcionDeArchivo;
    QTest::addColumn<bool>("carpeta");
    QTest::addColumn<bool>("escribible");
    // The lists give the order in the menu as well as its contents, since QCOMPARE goes element by
    // element. A read-only place drops renombrar, mover and eliminar but keeps copiar, which
    // leaves the original alone.
    QTest::addColumn<QList<int>>("acciones");

    QTest::newRow("file, writable") << false << true
                                    << QList<int>{A::abrir, A::compartir, A::abrirConOtraApp, A::descargar,
                                                  A::renombrar, A::mover, A::copiar, A::eliminar};
    QTest::newRow("file, read only") << false << false
                                     << QList<int>{A::abrir, A::compartir, A::abrirConOtraApp, A::descargar, A::copiar};
    QTest::newRow("folder, writable") << true << true
                                      << QList<int>{A::abrir, A::renombrar, A::mover, A::copiar, A::eliminar};
    QTest::newRow("folder, read only") << true << false << QList<int>{A::abrir, A::copiar};
}

void PruebaReglasDeAcciones::opciones()
{
    QFETCH(bool, carpeta);
    QFETCH(bool, escribible);
    QFETCH(QList<int>, acciones);

    const Entrada entrada(u"x"_s, u"/casa/x"_s, carpeta);
    const QList<OpcionDeArchivo> opciones = OpcionDeArchivo::de(entrada, escribible);
    QList<int> vistas;
    for (const OpcionDeArchivo &o : opciones) {
        vistas.append(o.accion);
        // The mark of danger belongs to eliminar alone, so the check runs both ways: set there and
        // unset on the others.
        QCOMPARE(o.peligro, o.accion == OpcionDeArchivo::eliminar);
        QVERIFY(!o.texto.isEmpty());
        QVERIFY(!o.icono.isEmpty());
    }
    QCOMPARE(vistas, acciones);
    // abrir is first in all the rows, so this is its icon, which depends on whether the entry is a
    // folder. The comparison above has already ruled out an empty list, on which constFirst can't
    // be called.
    QCOMPARE(opciones.constFirst().icono, carpeta ? u"folder-open"_s : u"file-magnifying-glass"_s);
}

void PruebaReglasDeAcciones::tituloDeEliminar()
{
    const Entrada a(u"Plan.pdf"_s, u"/c/Plan.pdf"_s, false);
    const Entrada b(u"b"_s, u"/c/b"_s, false);
    const Entrada c(u"c"_s, u"/c/c"_s, true);
    // One entry is called by its name; several are counted, files and folders together.
    QCOMPARE(CuadrosEnQml::tituloDeEliminar({a}), u"Delete “Plan.pdf”?"_s);
    QCOMPARE(CuadrosEnQml::tituloDeEliminar({a, b, c}), u"Delete 3 items?"_s);
}

void PruebaReglasDeAcciones::entradasDeQml()
{
    const Entrada a(u"a"_s, u"/c/a"_s, false);
    // The number 3 doesn't hold an Entrada and is dropped, while the repeated entry is kept: three
    // values go in and two come out.
    const QList<Entrada> entradas = Acciones::entradasDe({QVariant::fromValue(a), QVariant(3), QVariant::fromValue(a)});
    QCOMPARE(entradas.size(), 2);
    QCOMPARE(entradas.constFirst().ruta(), u"/c/a"_s);
}
