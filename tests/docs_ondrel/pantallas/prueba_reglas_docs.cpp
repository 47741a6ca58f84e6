// The rules behind the shell and the folder screen, without a window or a server: sections and
// their stacks, the phone width, how places and parent folders are named, what the preview pages
// through, selection and sorting, the icon view's rows and its keys.

#include "docs_ondrel/pantallas/apertura.h"
#include "docs_ondrel/pantallas/estado_carpeta.h"
#include "docs_ondrel/pantallas/estado_casa.h"
#include "docs_ondrel/pantallas/estado_recientes.h"
#include "docs_ondrel/pantallas/filas_de_iconos.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The path is "/c/" plus the name, so entries with different names have different paths. The tests
// rely on this when they select by path, as with "/c/f5", or expect "c" as the parent folder's
// name.
Entrada archivo(const QString &nombre, qint64 tamano = 10)
{
    return Entrada(nombre, QStringLiteral("/c/") + nombre, false, tamano);
}

// Differs from archivo only in the folder flag. The size matters in the test that sorts by size
// and stays zero elsewhere.
Entrada carpeta(const QString &nombre, qint64 tamano = 0)
{
    return Entrada(nombre, QStringLiteral("/c/") + nombre, true, tamano);
}

// Keeps the model's row order, so one comparison checks both which entries are shown and how they
// are sorted.
QStringList nombres(const ModeloDeEntradas &modelo)
{
    QStringList lista;
    for (const Entrada &entrada : modelo.entradas())
        lista.append(entrada.nombre());
    return lista;
}

// Takes a listing and waits for it to be sorted and shown.
void mostrar(EstadoCarpeta &estado, const QList<Entrada> &entradas, bool escribible = true)
{
    // The spy is made anew on every call and before recibir, so a count of one belongs to this
    // listing and not to an earlier one.
    QSignalSpy ordenadas(&estado, &EstadoCarpeta::ordenadas);
    estado.recibir(Contenido(escribible, entradas));
    // A small listing may be sorted before the answer is even handed back.
    QTRY_COMPARE(ordenadas.count(), 1);
}

// A scope with no server behind it: enough for the preferences and the recent files.
struct AlcanceSinRed
{
    // Members are built in this order and destroyed in reverse: the settings file needs the
    // folder's path, and the scope takes the address of the preferences. Moving one of them would
    // hand out something not yet built.
    QTemporaryDir carpeta;
    // An INI file in the temporary folder keeps each test's preferences apart from the user's own
    // settings and from the other tests.
    Preferencias preferencias{std::make_unique<QSettings>(carpeta.filePath(QStringLiteral("p.ini")), QSettings::IniFormat)};
    // The null pointer stands where the server would be. The tests read and write recent files
    // under this same account string, so it has to match theirs.
    AlcanceDocs alcance{nullptr, &preferencias, QStringLiteral("cuenta-1"), PlataformaDocs{}};
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the test of the same name, which then runs once per row.
class PruebaReglasDocs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lasSeccionesGuardanSusPilas()
    {
        EstadoCasa casa;
        QCOMPARE(casa.seccion(), EstadoCasa::explorar);
        // aLaRaiz asks for a section's stack to go back to its root and abrirCarpeta asks for a
        // folder to be opened. The spies stand in for the screens that would answer.
        QSignalSpy raiz(&casa, &EstadoCasa::aLaRaiz);
        QSignalSpy carpetas(&casa, &EstadoCasa::abrirCarpeta);

        // Another section keeps the stacks; a second tap on the shown one goes back to its root.
        casa.ir(EstadoCasa::recientes);
        // Moving from Browse to Recents only changes the section. A signal here would throw away
        // the place the user had reached in it.
        QCOMPARE(raiz.count(), 0);
        casa.ir(EstadoCasa::recientes);
        QCOMPARE(raiz.count(), 1);
        // takeFirst also empties the spy, so the next signal read from it is the one caused by
        // abrirLugar.
        QCOMPARE(raiz.takeFirst().at(0).value<EstadoCasa::Seccion>(), EstadoCasa::recientes);

        // A place from the side bar: Browse, back to its root, the place's folder, the row marked.
        casa.abrirLugar({{QStringLiteral("nombre"), QStringLiteral("Familia")}, {QStringLiteral("ruta"), QStringLiteral("/Familia")}});
        QCOMPARE(casa.seccion(), EstadoCasa::explorar);
        QCOMPARE(casa.lugarAbierto(), QStringLiteral("/Familia"));
        QCOMPARE(raiz.takeFirst().at(0).value<EstadoCasa::Seccion>(), EstadoCasa::explorar);
        QCOMPARE(carpetas.count(), 1);
        // The folder to open travels as a map with the same two keys that abrirLugar was given.
        const QVariantMap paso = carpetas.takeFirst().at(0).toMap();
        QCOMPARE(paso.value(QStringLiteral("nombre")).toString(), QStringLiteral("Familia"));
        QCOMPARE(paso.value(QStringLiteral("ruta")).toString(), QStringLiteral("/Familia"));

        // Browse again keeps the mark; Settings clears it.
        casa.ir(EstadoCasa::explorar);
        QCOMPARE(casa.lugarAbierto(), QStringLiteral("/Familia"));
        casa.ir(EstadoCasa::ajustes);
        QCOMPARE(casa.lugarAbierto(), QString());
        QCOMPARE(casa.seccion(), EstadoCasa::ajustes);
    }

    // The limit is 700: widths below it are a phone, 700 itself is not. The 699.5 row holds the
    // comparison to real numbers, since rounding to 700 first would give the other answer.
    void elAnchoDelTelefono_data()
    {
        QTest::addColumn<qreal>("ancho");
        QTest::addColumn<bool>("telefono");
        QTest::newRow("390") << 390.0 << true;
        QTest::newRow("699") << 699.0 << true;
        QTest::newRow("699.5") << 699.5 << true;
        QTest::newRow("700") << 700.0 << false;
        QTest::newRow("1280") << 1280.0 << false;
    }

    void elAnchoDelTelefono()
    {
        QFETCH(qreal, ancho);
        QFETCH(bool, telefono);
        QCOMPARE(EstadoCasa::esTelefono(ancho), telefono);
    }

    // Three outcomes are told apart: a folder's name, an empty name for the root, and no value at
    // all when the path has no slash.
    void laCarpetaMadre_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QVariant>("madre");
        QTest::newRow("honda") << QStringLiteral("/fotos/2024/a.jpg") << QVariant(QStringLiteral("2024"));
        // A QVariant holding an empty string is still valid, while a default QVariant is not. That
        // difference lets the table tell the root from no answer.
        QTest::newRow("en la raíz") << QStringLiteral("/a.jpg") << QVariant(QString());
        QTest::newRow("sin barra") << QStringLiteral("a.jpg") << QVariant();
    }

    void laCarpetaMadre()
    {
        QFETCH(QString, ruta);
        QFETCH(QVariant, madre);
        const std::optional<QString> dada = EstadoRecientes::carpetaMadre(ruta);
        // Whether there is a value is compared first, so the optional is read only when it holds
        // one.
        QCOMPARE(dada.has_value(), madre.isValid());
        if (dada)
            QCOMPARE(*dada, madre.toString());
    }

    void lasPaginasDeLaVistaPrevia()
    {
        const QList<Entrada> lista{carpeta(QStringLiteral("x")), archivo(QStringLiteral("b")), archivo(QStringLiteral("a"))};
        // Folders are left out and the listing's order is kept: x, b, a gives the pages b, a, even
        // though a is the one opened.
        QCOMPARE(apertura::paginas(lista, lista.at(2)), (QList<Entrada>{lista.at(1), lista.at(2)}));
        // An entry that is not in the listing becomes the only page, so the preview has something
        // to show even then.
        const Entrada suelto = archivo(QStringLiteral("z"));
        QCOMPARE(apertura::paginas({carpeta(QStringLiteral("x"))}, suelto), QList<Entrada>{suelto});
    }

    void abrirUnArchivoLoAnotaComoReciente()
    {
        // Declared before the states that receive its address, so it is destroyed after them.
        AlcanceSinRed sinRed;
        EstadoCarpeta estado;
        estado.setAlcance(&sinRed.alcance);
        mostrar(estado, {archivo(QStringLiteral("a")), carpeta(QStringLiteral("d")), archivo(QStringLiteral("b"))});
        // The number is a row as shown, after sorting: d, a, b puts "b" at row 2.
        const QVariantMap abierto = estado.abrirArchivo(2);
        QCOMPARE(abierto.value(QStringLiteral("inicial")).value<Entrada>().nombre(), QStringLiteral("b"));
        // The preview gets the two files and not the folder d.
        QCOMPARE(abierto.value(QStringLiteral("entradas")).toList().size(), 2);
        // value(0) gives a default entry when the list is empty, so a missing record fails the
        // comparison instead of reading past the end.
        QCOMPARE(sinRed.preferencias.recientes(QStringLiteral("cuenta-1")).value(0).nombre(), QStringLiteral("b"));

        // A separate state on the same scope finds the file through the preferences alone. Its
        // path is /c/b, so the place shown beside it is "c".
        EstadoRecientes recientes;
        recientes.setAlcance(&sinRed.alcance);
        QCOMPARE(recientes.filas().size(), 1);
        QCOMPARE(recientes.filas().at(0).toMap().value(QStringLiteral("donde")).toString(), QStringLiteral("c"));
    }

    void laSeleccion()
    {
        EstadoCarpeta estado;
        mostrar(estado, {archivo(QStringLiteral("a")), archivo(QStringLiteral("b")), carpeta(QStringLiteral("d"))});
        QCOMPARE(estado.estado(), EstadoCarpeta::lista);
        // Folders come before files and each group goes by name, which fixes the rows used below:
        // d is 0, a is 1, b is 2.
        QCOMPARE(nombres(*estado.modelo()), (QStringList{QStringLiteral("d"), QStringLiteral("a"), QStringLiteral("b")}));

        // Out of selection mode a tap opens.
        QVERIFY(estado.tocar(1));
        estado.empezarAElegir();
        QCOMPARE(estado.tituloDeSeleccion(), QStringLiteral("Select items"));
        QVERIFY(!estado.puedeCompartir());
        // tocar returns true when the caller should open the entry. In selection mode it flips the
        // row's mark and returns false, so the same tap doesn't also open it.
        QVERIFY(!estado.tocar(1));
        QCOMPARE(estado.tituloDeSeleccion(), QStringLiteral("1 selected"));
        QVERIFY(estado.puedeCompartir());
        QVERIFY(!estado.tocar(2));
        QCOMPARE(estado.tituloDeSeleccion(), QStringLiteral("2 selected"));
        QCOMPARE(estado.modelo()->data(estado.modelo()->index(2), ModeloDeEntradas::rolElegida).toBool(), true);
        // A folder among the selection: no sharing.
        QVERIFY(!estado.tocar(0));
        QCOMPARE(estado.cuantasElegidas(), 3);
        QVERIFY(!estado.puedeCompartir());
        // A second tap takes the folder out again, leaving a and b selected for the reload below.
        QVERIFY(!estado.tocar(0));

        // "b" deleted elsewhere and the folder reloaded: one stays selected.
        mostrar(estado, {archivo(QStringLiteral("a")), carpeta(QStringLiteral("d"))});
        QCOMPARE(estado.tituloDeSeleccion(), QStringLiteral("1 selected"));
        // The title and the list of chosen entries both drop "b", so an action on the selection
        // can't reach an entry that is gone.
        QCOMPARE(estado.elegidasEnOrden().size(), 1);

        estado.elegirTodas();
        // Select all counts the folder as well as the file.
        QCOMPARE(estado.cuantasElegidas(), 2);
        estado.terminarDeElegir();
        QVERIFY(!estado.seleccionando());
        QCOMPARE(estado.cuantasElegidas(), 0);
        // Select all does nothing out of selection mode.
        estado.elegirTodas();
        QCOMPARE(estado.cuantasElegidas(), 0);
    }

    // A listing reaches the views in one piece: one reset and no per-row signals, whatever its
    // size; the entries it replaced are handed back to be let go elsewhere.
    void elModeloTomaLaListaEntera()
    {
        ModeloDeEntradas modelo;
        QSignalSpy reinicios(&modelo, &QAbstractItemModel::modelReset);
        QSignalSpy filasNuevas(&modelo, &QAbstractItemModel::rowsInserted);
        QSignalSpy cambios(&modelo, &QAbstractItemModel::dataChanged);
        QSignalSpy cuantas(&modelo, &ModeloDeEntradas::cuantasCambio);
        QList<Entrada> muchas;
        // Padding to five digits makes the number in a name equal its row: f00002 is row 2 and
        // f04999 is row 4999.
        for (int i = 0; i < 5000; ++i)
            muchas.append(archivo(QStringLiteral("f%1").arg(i, 5, 10, QLatin1Char('0'))));

        // The second argument holds the paths to show as selected. Nothing was shown before, so
        // the returned list of replaced entries is empty.
        QVERIFY(modelo.poner(muchas, {QStringLiteral("/c/f00002")}).isEmpty());
        QCOMPARE(reinicios.count(), 1);
        QCOMPARE(filasNuevas.count(), 0);
        // The marks arrive together with the rows inside the reset, so no separate change signal
        // follows for the selected one.
        QCOMPARE(cambios.count(), 0);
        QCOMPARE(cuantas.count(), 1);
        QCOMPARE(modelo.rowCount(), 5000);
        QCOMPARE(modelo.data(modelo.index(4999), ModeloDeEntradas::rolRuta).toString(), QStringLiteral("/c/f04999"));
        QCOMPARE(modelo.data(modelo.index(2), ModeloDeEntradas::rolElegida).toBool(), true);
        QCOMPARE(modelo.data(modelo.index(3), ModeloDeEntradas::rolElegida).toBool(), false);

        // The same number of rows in another order: one more reset, the count unchanged.
        QList<Entrada> alReves(muchas.rbegin(), muchas.rend());
        // The old entries come back in their old order, with f00000 first, while the model already
        // holds the reversed list.
        const QList<Entrada> reemplazadas = modelo.poner(alReves, {});
        QCOMPARE(reemplazadas.size(), 5000);
        QCOMPARE(reemplazadas.first().ruta(), QStringLiteral("/c/f00000"));
        QCOMPARE(reinicios.count(), 2);
        QCOMPARE(cuantas.count(), 1);
        QCOMPARE(modelo.entradas().first().ruta(), QStringLiteral("/c/f04999"));
        // Reversed, f00002 sits at row 4999 - 2 = 4997. The empty selection passed with the new
        // list has cleared its mark.
        QCOMPARE(modelo.data(modelo.index(4997), ModeloDeEntradas::rolElegida).toBool(), false);
    }

    // A new listing replaces a large one shown before: the new one is sorted and shown, the
    // selection keeps only what still exists.
    void unaListaGrandeReemplazaOtra()
    {
        EstadoCarpeta estado;
        QList<Entrada> primera;
        // Names run from f2999 down to f0000, so the listing arrives in reverse and f0000 comes
        // first only if the sort took place.
        for (int i = 0; i < 3000; ++i)
            primera.append(archivo(QStringLiteral("f%1").arg(2999 - i, 4, 10, QLatin1Char('0'))));
        mostrar(estado, primera);
        QCOMPARE(estado.modelo()->entradas().first().nombre(), QStringLiteral("f0000"));
        estado.empezarAElegir();
        QVERIFY(!estado.tocar(0));
        QVERIFY(!estado.tocar(1));
        QCOMPARE(estado.cuantasElegidas(), 2);

        mostrar(estado, {archivo(QStringLiteral("f0001")), archivo(QStringLiteral("b"))});
        QCOMPARE(nombres(*estado.modelo()), (QStringList{QStringLiteral("b"), QStringLiteral("f0001")}));
        // f0000 is gone and f0001 stays chosen. Keeping the selection by row number would have
        // marked "b" too and given two.
        QCOMPARE(estado.cuantasElegidas(), 1);
        QCOMPARE(estado.modelo()->data(estado.modelo()->index(1), ModeloDeEntradas::rolElegida).toBool(), true);
    }

    // Ten entries in rows of four: 0-3, 4-7 and the short row 8-9.
    void lasFilasDeIconos()
    {
        ModeloDeEntradas modelo;
        QList<Entrada> diez;
        for (int i = 0; i < 10; ++i)
            diez.append(archivo(QStringLiteral("f%1").arg(i)));
        FilasDeIconos filas;
        QCOMPARE(filas.rowCount(), 0);
        QCOMPARE(filas.actual(), -1);
        filas.setColumnas(4);
        filas.setModelo(&modelo);
        // The spies start after setColumnas and setModelo, so they count only what later changes
        // to the entries and columns cause.
        QSignalSpy reinicios(&filas, &QAbstractItemModel::modelReset);
        QSignalSpy cambios(&filas, &QAbstractItemModel::dataChanged);
        (void)modelo.poner(diez, {});
        QCOMPARE(reinicios.count(), 1);
        QCOMPARE(filas.rowCount(), 3);
        // With entries to show, the current cell moves from -1 to the first one, which gives the
        // keys a place to start.
        QCOMPARE(filas.actual(), 0);
        // Row 2 starts at entry 2 * 4 = 8 and holds only the two that are left, f8 and f9.
        QCOMPARE(filas.data(filas.index(2), FilasDeIconos::rolPrimera).toInt(), 8);
        QVariantList celdas = filas.data(filas.index(2), FilasDeIconos::rolCeldas).toList();
        QCOMPARE(celdas.size(), 2);
        QCOMPARE(celdas.at(1).toMap().value(QStringLiteral("entrada")).value<Entrada>().nombre(), QStringLiteral("f9"));
        QCOMPARE(celdas.at(1).toMap().value(QStringLiteral("elegida")).toBool(), false);

        // A selection changes only the rows it touches.
        modelo.marcar({QStringLiteral("/c/f5")});
        QCOMPARE(cambios.count(), 1);
        // Entry 5 is in row 5 / 4 = 1, at cell 5 % 4 = 1. Both ends of the changed range name that
        // row, so the other rows aren't redrawn.
        QCOMPARE(cambios.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(cambios.at(0).at(1).toModelIndex().row(), 1);
        celdas = filas.data(filas.index(1), FilasDeIconos::rolCeldas).toList();
        QCOMPARE(celdas.at(1).toMap().value(QStringLiteral("elegida")).toBool(), true);

        // A width of three columns: four rows, the current cell kept.
        filas.setActual(9);
        // The current cell is an entry number and not a row and column, so it survives the new
        // layout: entry 9 moves to row 9 / 3 = 3.
        filas.setColumnas(3);
        QCOMPARE(reinicios.count(), 2);
        QCOMPARE(filas.rowCount(), 4);
        QCOMPARE(filas.actual(), 9);
        QCOMPARE(filas.filaActual(), 3);

        // A shorter listing keeps the current cell inside it; an empty one has none.
        (void)modelo.poner(diez.mid(0, 5), {});
        // Five entries end at number 4, so the current cell is brought back from 9 to 4.
        QCOMPARE(filas.actual(), 4);
        (void)modelo.poner({}, {});
        QCOMPARE(filas.rowCount(), 0);
        QCOMPARE(filas.actual(), -1);
        // The key is still taken when there are no entries, but there is no cell to move to and
        // the current one stays -1.
        QVERIFY(filas.mover(Qt::Key_Down, 0, 1));
        QCOMPARE(filas.actual(), -1);
        filas.setModelo(nullptr);
        QCOMPARE(filas.rowCount(), 0);
    }

    // Each row gives the starting cell, the key, whether mover takes it, and the cell afterwards.
    // Cells count from 0 to 9, in rows starting at 0, 4 and 8.
    void lasTeclasDeLosIconos_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<bool>("tomada");
        QTest::addColumn<int>("hasta");
        const int nada = Qt::NoModifier;
        QTest::newRow("right crosses the row's end") << 3 << int(Qt::Key_Right) << nada << true << 4;
        QTest::newRow("right stops at the last") << 9 << int(Qt::Key_Right) << nada << true << 9;
        QTest::newRow("left crosses the row's start") << 4 << int(Qt::Key_Left) << nada << true << 3;
        QTest::newRow("left stops at the first") << 0 << int(Qt::Key_Left) << nada << true << 0;
        QTest::newRow("down the same column") << 2 << int(Qt::Key_Down) << nada << true << 6;
        QTest::newRow("down into the short row") << 5 << int(Qt::Key_Down) << nada << true << 9;
        // 6 + 4 = 10 is past the end, so the move lands on the last entry, 9. From the last row
        // itself, Down stays put instead of jumping to 9.
        QTest::newRow("down past the short row's end") << 6 << int(Qt::Key_Down) << nada << true << 9;
        QTest::newRow("down from the last row") << 8 << int(Qt::Key_Down) << nada << true << 8;
        QTest::newRow("up the same column") << 9 << int(Qt::Key_Up) << nada << true << 5;
        QTest::newRow("up from the first row") << 2 << int(Qt::Key_Up) << nada << true << 2;
        QTest::newRow("home") << 7 << int(Qt::Key_Home) << nada << true << 0;
        QTest::newRow("end") << 1 << int(Qt::Key_End) << nada << true << 9;
        // A page is two rows of four, so 1 + 8 = 9. From 3 the sum is 11, which is held to the
        // last entry.
        QTest::newRow("page down two rows") << 1 << int(Qt::Key_PageDown) << nada << true << 9;
        QTest::newRow("page down to the last row") << 3 << int(Qt::Key_PageDown) << nada << true << 9;
        QTest::newRow("page down in the last row") << 8 << int(Qt::Key_PageDown) << nada << true << 8;
        QTest::newRow("page up two rows") << 9 << int(Qt::Key_PageUp) << nada << true << 1;
        // 6 - 8 falls before the start, so the move stops in the first row and keeps its column: 6
        // % 4 = 2.
        QTest::newRow("page up to the first row") << 6 << int(Qt::Key_PageUp) << nada << true << 2;
        // A false answer leaves the key to whoever else handles it, and the current cell must not
        // have moved.
        QTest::newRow("alt+left is going back") << 4 << int(Qt::Key_Left) << int(Qt::AltModifier) << false << 4;
        QTest::newRow("ctrl+end is not ours") << 4 << int(Qt::Key_End) << int(Qt::ControlModifier) << false << 4;
        QTest::newRow("a letter") << 4 << int(Qt::Key_A) << nada << false << 4;
        QTest::newRow("enter opens elsewhere") << 4 << int(Qt::Key_Return) << nada << false << 4;
    }

    // The keys over ten entries in rows of four, two rows to a page.
    void lasTeclasDeLosIconos()
    {
        QFETCH(int, desde);
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        QFETCH(bool, tomada);
        QFETCH(int, hasta);
        ModeloDeEntradas modelo;
        QList<Entrada> diez;
        for (int i = 0; i < 10; ++i)
            diez.append(archivo(QStringLiteral("f%1").arg(i)));
        (void)modelo.poner(diez, {});
        FilasDeIconos filas;
        filas.setColumnas(4);
        filas.setModelo(&modelo);
        // Set after the columns and the model are in place, since a cell number needs entries to
        // refer to.
        filas.setActual(desde);
        QCOMPARE(filas.mover(tecla, modificadores, 2), tomada);
        QCOMPARE(filas.actual(), hasta);
    }

    void losEstadosDelCuerpo()
    {
        EstadoCarpeta estado;
        // Until a first listing arrives the state is waiting, which is kept apart from a folder
        // known to be empty.
        QCOMPARE(estado.estado(), EstadoCarpeta::esperando);
        mostrar(estado, {});
        QCOMPARE(estado.estado(), EstadoCarpeta::vacia);
        QCOMPARE(estado.escribible(), true);
        mostrar(estado, {archivo(QStringLiteral("a"))}, false);
        QCOMPARE(estado.estado(), EstadoCarpeta::lista);
        // Whether the folder can be written to comes with each listing, so the second one replaces
        // the earlier true.
        QCOMPARE(estado.escribible(), false);
    }

    void elOrdenPorTamanoYEnOtraPantalla()
    {
        // Both states share these preferences, as two folder screens stacked on each other would,
        // so one change of order has to reach both.
        AlcanceSinRed sinRed;
        EstadoCarpeta esta;
        EstadoCarpeta debajo;
        esta.setAlcance(&sinRed.alcance);
        debajo.setAlcance(&sinRed.alcance);
        const QList<Entrada> entradas{
            carpeta(QStringLiteral("c1"), 5), archivo(QStringLiteral("chico"), 10), carpeta(QStringLiteral("c2"), 50),
            archivo(QStringLiteral("grande"), 1000), carpeta(QStringLiteral("c3"), 20),
        };
        mostrar(esta, entradas);
        mostrar(debajo, entradas);

        QSignalSpy ordenadasAca(&esta, &EstadoCarpeta::ordenadas);
        QSignalSpy ordenadasDebajo(&debajo, &EstadoCarpeta::ordenadas);
        sinRed.preferencias.ordenarPor(Preferencias::tamano);
        // Choosing size starts with the largest first, which the expected order below depends on.
        QVERIFY(!sinRed.preferencias.creciente());
        QTRY_COMPARE(ordenadasAca.count(), 1);
        QTRY_COMPARE(ordenadasDebajo.count(), 1);
        // Folders stay ahead of files whatever their size: 50, 20, 5, then 1000, 10. Sorting
        // everything together would put "grande" first.
        const QStringList esperado{QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c1"),
                                   QStringLiteral("grande"), QStringLiteral("chico")};
        QCOMPARE(nombres(*esta.modelo()), esperado);
        QCOMPARE(nombres(*debajo.modelo()), esperado);

        // Recording a recent file changes the preferences but not the order: no new sort.
        sinRed.preferencias.anotarReciente(QStringLiteral("cuenta-1"), entradas.at(1));
        // A sort could finish after the call returns, so the event loop runs for a moment before
        // the count is checked to be still one.
        QTest::qWait(50);
        QCOMPARE(ordenadasAca.count(), 1);
    }
};

// Runs the tests on a core application with no display, which still has the event loop that the
// waits above need.
QTEST_GUILESS_MAIN(PruebaReglasDocs)
#include "prueba_reglas_docs.moc"
