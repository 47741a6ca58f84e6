// Preferences over a real settings file: defaults, unknown values, the order choices, the sort
// rule and each account's recent files.
#include "prueba_preferencias.h"

#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/servicios/preferencias.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The path is "/casa/" plus the name, so two entries with the same name stand for the same file.
// With no date given, the entry has none, which is different from a date of zero.
Entrada archivo(const QString &nombre, qint64 tamano = 0, QDateTime fecha = {})
{
    return Entrada(nombre, "/casa/"_L1 + nombre, false, tamano, fecha);
}

Entrada carpeta(const QString &nombre)
{
    return Entrada(nombre, "/casa/"_L1 + nombre, true);
}

// Keeps the order of the list, so comparing the names is enough to check a sort.
QStringList nombresDe(const QList<Entrada> &lista)
{
    QStringList nombres;
    for (const Entrada &e : lista)
        nombres.append(e.nombre());
    return nombres;
}

// The month, day and hour are fixed, so a later year means a later date and equal years tie
// exactly.
QDateTime dia(int anio)
{
    return QDateTime(QDate(anio, 6, 1), QTime(12, 0));
}

} // namespace

// Each call opens the same file again. Resetting m_prefs and calling this imitates a restart of
// the program, since nothing but the file carries over.
std::unique_ptr<Preferencias> PruebaPreferencias::abrir()
{
    return std::make_unique<Preferencias>(
        std::make_unique<QSettings>(m_carpeta.filePath(u"preferencias.ini"_s), QSettings::IniFormat));
}

void PruebaPreferencias::init()
{
    // Must come before abrir(), or the settings of the previous test would be read back.
    QFile::remove(m_carpeta.filePath(u"preferencias.ini"_s));
    m_prefs = abrir();
}

void PruebaPreferencias::cleanup()
{
    // QSettings writes its pending changes when it is destroyed. Doing that here, before the next
    // init() removes the file, keeps old values from being written after the removal.
    m_prefs.reset();
}

void PruebaPreferencias::porDefecto()
{
    QCOMPARE(m_prefs->vista(), Preferencias::lista);
    QCOMPARE(m_prefs->orden(), Preferencias::nombre);
    QCOMPARE(m_prefs->creciente(), true);
    QCOMPARE(m_prefs->tema(), Preferencias::sistema);
    QVERIFY(m_prefs->recientes(u"7f3a09c2"_s).isEmpty());
}

void PruebaPreferencias::valoresGuardados_data()
{
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("propiedad");
    // The expected value as a plain bool or int; the enumerations are stored as words in the file
    // but compared here as numbers.
    QTest::addColumn<QVariant>("leido");

    QTest::newRow("vista iconos") << "docs.vista" << QVariant(u"iconos"_s) << "vista" << QVariant(int(Preferencias::iconos));
    // A word the program does not know falls back to the default of that setting, and the same
    // holds for the order, the direction and the theme below.
    QTest::newRow("vista desconocida") << "docs.vista" << QVariant(u"mosaico"_s) << "vista" << QVariant(int(Preferencias::lista));
    QTest::newRow("orden tamaño") << "docs.orden" << QVariant(u"tamano"_s) << "orden" << QVariant(int(Preferencias::tamano));
    QTest::newRow("orden desconocido") << "docs.orden" << QVariant(u"peso"_s) << "orden" << QVariant(int(Preferencias::nombre));
    // An INI file keeps text, so false comes back as the word "false" and has to be read as a
    // boolean again.
    QTest::newRow("decreciente") << "docs.creciente" << QVariant(false) << "creciente" << QVariant(false);
    // Neither true nor false: it must count as ascending, the default, and not as a failed
    // conversion that gives false.
    QTest::newRow("dirección rara") << "docs.creciente" << QVariant(u"quizas"_s) << "creciente" << QVariant(true);
    QTest::newRow("tema oscuro") << "docs.tema" << QVariant(u"dark"_s) << "tema" << QVariant(int(Preferencias::oscuro));
    QTest::newRow("tema claro") << "docs.tema" << QVariant(u"light"_s) << "tema" << QVariant(int(Preferencias::claro));
    QTest::newRow("tema desconocido") << "docs.tema" << QVariant(u"sepia"_s) << "tema" << QVariant(int(Preferencias::sistema));
}

void PruebaPreferencias::valoresGuardados()
{
    QFETCH(QString, clave);
    QFETCH(QVariant, guardado);
    QFETCH(QString, propiedad);
    QFETCH(QVariant, leido);
    // The preferences are closed first and the inner block ends before they reopen. That writes
    // the value to disk, and abrir() reads it as something left by an earlier run.
    m_prefs.reset();
    {
        QSettings almacen(m_carpeta.filePath(u"preferencias.ini"_s), QSettings::IniFormat);
        almacen.setValue(clave, guardado);
    }
    m_prefs = abrir();
    const QVariant valor = m_prefs->property(propiedad.toLatin1().constData());
    // Enumerated properties are turned into int to match the column, because two QVariants of
    // different types do not compare equal. Booleans stay as they are.
    QCOMPARE(valor.typeId() == QMetaType::Bool ? valor : QVariant(valor.toInt()), leido);
}

void PruebaPreferencias::cambiosPersisten()
{
    QSignalSpy cambios(m_prefs.get(), &Preferencias::cambiado);
    m_prefs->setVista(Preferencias::iconos);
    m_prefs->setTema(Preferencias::oscuro);
    m_prefs->ordenarPor(Preferencias::fecha);
    // Three changes, three signals: ordenarPor() may touch both the order and the direction but
    // announces them together.
    QCOMPARE(cambios.count(), 3);
    m_prefs.reset();

    QSettings almacen(m_carpeta.filePath(u"preferencias.ini"_s), QSettings::IniFormat);
    // The file holds words, not numbers, so the enumerators can be reordered without changing what
    // is stored. The theme's words are not the enumerator names: oscuro is kept as "dark".
    QCOMPARE(almacen.value("docs.vista"_L1).toString(), u"iconos"_s);
    QCOMPARE(almacen.value("docs.tema"_L1).toString(), u"dark"_s);
    QCOMPARE(almacen.value("docs.orden"_L1).toString(), u"fecha"_s);
    m_prefs = abrir();
    QCOMPARE(m_prefs->vista(), Preferencias::iconos);
    QCOMPARE(m_prefs->tema(), Preferencias::oscuro);
    QCOMPARE(m_prefs->orden(), Preferencias::fecha);
    // This was not set by hand. Choosing the date order selects descending by itself, and that
    // direction must survive the reopening as well.
    QCOMPARE(m_prefs->creciente(), false);
}

// Choosing the current order again reverses it, while choosing another one starts in that order's
// own direction: ascending for name and type, descending for date and size. The sequence
// alternates between them, so a direction merely carried over from the previous order would show
// up.
void PruebaPreferencias::ordenarPor()
{
    // Nothing stored counts as ascending, so reversing the current order stores descending.
    m_prefs->ordenarPor(Preferencias::nombre);
    QCOMPARE(m_prefs->creciente(), false);
    m_prefs->ordenarPor(Preferencias::fecha);
    QCOMPARE(m_prefs->orden(), Preferencias::fecha);
    QCOMPARE(m_prefs->creciente(), false); // newest first
    m_prefs->ordenarPor(Preferencias::fecha);
    QCOMPARE(m_prefs->creciente(), true); // oldest first
    m_prefs->ordenarPor(Preferencias::nombre);
    QCOMPARE(m_prefs->creciente(), true); // A to Z
    m_prefs->ordenarPor(Preferencias::tamano);
    QCOMPARE(m_prefs->creciente(), false); // largest first
    m_prefs->ordenarPor(Preferencias::tipo);
    QCOMPARE(m_prefs->creciente(), true);
}

void PruebaPreferencias::ordenadas_data()
{
    QTest::addColumn<QList<Entrada>>("entradas");
    QTest::addColumn<int>("orden");
    QTest::addColumn<bool>("creciente");
    QTest::addColumn<QStringList>("esperado");

    // Folders and files are mixed, with capitals and small letters, so one list checks both the
    // grouping and the comparison without case.
    const QList<Entrada> mezcla{archivo(u"b.txt"_s), carpeta(u"Zeta"_s), archivo(u"A.txt"_s), carpeta(u"alfa"_s)};
    QTest::newRow("nombre, carpetas arriba") << mezcla << int(Preferencias::nombre) << true
                                             << QStringList{u"alfa"_s, u"Zeta"_s, u"A.txt"_s, u"b.txt"_s};
    // Only the order inside each group is reversed; the folders stay above the files in both
    // directions.
    QTest::newRow("nombre descendente, carpetas arriba igual") << mezcla << int(Preferencias::nombre) << false
                                                               << QStringList{u"Zeta"_s, u"alfa"_s, u"b.txt"_s, u"A.txt"_s};
    // Names are compared character by character: at the fifth place "1" comes before "2", so
    // file10 goes ahead of file2.
    QTest::newRow("sin orden natural") << QList<Entrada>{archivo(u"file2"_s), archivo(u"file10"_s)}
                                       << int(Preferencias::nombre) << true << QStringList{u"file10"_s, u"file2"_s};

    // Two sizes tie at 5 to show that ties go A to Z in either direction. The last size is above
    // 4294967295, so comparing in 32 bits would put it in the wrong place.
    const QList<Entrada> tamanos{archivo(u"c"_s, 5), archivo(u"a"_s, 5), archivo(u"b"_s, 9), archivo(u"d"_s, 6000000000)};
    QTest::newRow("tamaño descendente, empates A a Z") << tamanos << int(Preferencias::tamano) << false
                                                       << QStringList{u"d"_s, u"b"_s, u"a"_s, u"c"_s};
    QTest::newRow("tamaño ascendente") << tamanos << int(Preferencias::tamano) << true
                                       << QStringList{u"a"_s, u"c"_s, u"b"_s, u"d"_s};

    // x and w have no date. They come first when ascending and last when descending, but between
    // themselves they stay as w, x both times.
    const QList<Entrada> fechas{archivo(u"y"_s, 0, dia(2020)), archivo(u"x"_s), archivo(u"z"_s, 0, dia(2021)), archivo(u"w"_s)};
    QTest::newRow("fecha, sin fecha primero") << fechas << int(Preferencias::fecha) << true
                                              << QStringList{u"w"_s, u"x"_s, u"y"_s, u"z"_s};
    QTest::newRow("fecha, más nuevo primero") << fechas << int(Preferencias::fecha) << false
                                              << QStringList{u"z"_s, u"y"_s, u"w"_s, u"x"_s};
    // The entry "1970" has a date of exactly 0 ms, and the years 1969 and 1 are negative. A
    // missing date must stay below all of them, so it cannot be stood for by zero.
    const QList<Entrada> antiguas{archivo(u"1969"_s, 0, dia(1969)), archivo(u"sin"_s), archivo(u"1970"_s, 0, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)),
                                  archivo(u"1"_s, 0, dia(1))};
    QTest::newRow("sin fecha antes que 1969 y el año 1") << antiguas << int(Preferencias::fecha) << true
                                                          << QStringList{u"sin"_s, u"1"_s, u"1969"_s, u"1970"_s};
    QTest::newRow("sin fecha al final, descendente") << antiguas << int(Preferencias::fecha) << false
                                                      << QStringList{u"1970"_s, u"1969"_s, u"1"_s, u"sin"_s};

    // Extensions are compared without case, so b.pdf and d.PDF tie and go by name. The leading dot
    // of .oculto starts no extension, which places it with c in the group that has none.
    const QList<Entrada> tipos{archivo(u"b.pdf"_s), archivo(u"a.txt"_s), archivo(u"c"_s), archivo(u"d.PDF"_s), archivo(u".oculto"_s)};
    QTest::newRow("tipo") << tipos << int(Preferencias::tipo) << true
                          << QStringList{u".oculto"_s, u"c"_s, u"b.pdf"_s, u"d.PDF"_s, u"a.txt"_s};
    QTest::newRow("tipo descendente") << tipos << int(Preferencias::tipo) << false
                                      << QStringList{u"a.txt"_s, u"b.pdf"_s, u"d.PDF"_s, u".oculto"_s, u"c"_s};
    QTest::newRow("vacía") << QList<Entrada>{} << int(Preferencias::nombre) << true << QStringList{};
}

void PruebaPreferencias::ordenadas()
{
    QFETCH(QList<Entrada>, entradas);
    QFETCH(int, orden);
    QFETCH(bool, creciente);
    // Keeps the list as it was, to show at the end that sorting returns a new list and leaves the
    // one passed in alone.
    const QList<Entrada> antes = entradas;
    const QList<Entrada> resultado = Preferencias::ordenadas(entradas, Preferencias::Orden(orden), creciente);
    QTEST(nombresDe(resultado), "esperado");
    QCOMPARE(entradas, antes);
}

void PruebaPreferencias::mayusculasEmpatan()
{
    const QList<Entrada> lista{archivo(u"notes"_s), carpeta(u"Z"_s), archivo(u"Notes"_s), archivo(u"a"_s)};
    for (bool creciente : {true, false}) {
        const QStringList nombres = nombresDe(Preferencias::ordenadas(lista, Preferencias::nombre, creciente));
        QCOMPARE(nombres.first(), u"Z"_s);
        const qsizetype i = nombres.indexOf(u"notes"_s);
        const qsizetype j = nombres.indexOf(u"Notes"_s);
        // Without case the two names are equal, and the rule does not say which goes first. The
        // test only asks that they stay together.
        QCOMPARE(qAbs(i - j), 1);
        // The folder takes place 0. Ascending, "a" follows it at 1; descending, the two tied names
        // come between, and "a" ends at 3.
        QCOMPARE(nombres.indexOf(u"a"_s), creciente ? 1 : 3);
    }
}

void PruebaPreferencias::ordenadasGrandes_data()
{
    QTest::addColumn<int>("orden");
    QTest::addColumn<bool>("creciente");
    const std::pair<Preferencias::Orden, const char *> ordenes[] = {
        {Preferencias::nombre, "nombre"}, {Preferencias::tipo, "tipo"}, {Preferencias::fecha, "fecha"}, {Preferencias::tamano, "tamaño"}};
    for (const auto &[orden, nombre] : ordenes) {
        QTest::addRow("%s creciente", nombre) << int(orden) << true;
        QTest::addRow("%s decreciente", nombre) << int(orden) << false;
    }
}

// A folder large enough to be sorted in parts sorts as the rule says: checked against a plain
// sort of the same entries. Names are unique even without case, so there is one right order.
void PruebaPreferencias::ordenadasGrandes()
{
    QFETCH(int, orden);
    QFETCH(bool, creciente);
    // Beginnings that differ in case, one outside ASCII and one empty, joined to extensions that
    // also repeat with other capitals.
    const QStringList comienzos{u"IMG_2024"_s, u"img_2023"_s, u"Ñandú "_s, u"a"_s, u""_s, u"Zeta."_s};
    const QStringList extensiones{u".jpg"_s, u".JPG"_s, u".pdf"_s, u""_s, u".tar.gz"_s};
    QList<Entrada> entradas;
    // A fixed seed, so a failure can be repeated with the same entries when the same build runs
    // again. The multiplication below is meant to wrap, which is well defined for an unsigned
    // type.
    quint32 azar = 12345;
    auto siguiente = [&azar] { return azar = azar * 1103515245 + 12345; };
    for (int i = 0; i < 60000; ++i) {
        // The loop index inside the name makes it unique even without case; the random parts alone
        // could repeat.
        const QString nombre = comienzos.at(siguiente() % comienzos.size()) + QString::number(siguiente() % 100000)
                               + u'-' + QString::number(i) + extensiones.at(siguiente() % extensiones.size());
        // About one file in eight has no date, and only thirty years and fifty sizes are possible.
        // Among 60000 entries that makes many ties, which puts the rule for equal values to the
        // test.
        const QDateTime fecha = siguiente() % 8 == 0 ? QDateTime() : dia(2000 + int(siguiente() % 30));
        entradas.append(siguiente() % 20 == 0 ? carpeta(nombre)
                                              : archivo(nombre, qint64(siguiente() % 50), fecha));
    }

    // The reference sort moves indexes, not entries, so each entry keeps its place and its
    // lower-case name in minusculas can be found by the same index.
    QList<int> enOrden(entradas.size());
    std::iota(enOrden.begin(), enOrden.end(), 0);
    QStringList minusculas;
    for (const Entrada &e : entradas)
        minusculas.append(e.nombre().toLower());
    const int sentido = creciente ? 1 : -1;
    std::stable_sort(enOrden.begin(), enOrden.end(), [&](int i, int j) {
        const Entrada &a = entradas.at(i);
        const Entrada &b = entradas.at(j);
        // Decided before the direction comes in, so descending order does not send the folders to
        // the end.
        if (a.carpeta() != b.carpeta())
            return a.carpeta();
        const int nombres = minusculas.at(i).compare(minusculas.at(j));
        int r = 0;
        switch (Preferencias::Orden(orden)) {
        case Preferencias::nombre:
            // Returns at once, since no two names are equal without case and there is no tie left
            // to settle.
            return sentido * nombres < 0;
        case Preferencias::tipo:
            r = a.extension().compare(b.extension());
            break;
        case Preferencias::fecha:
            // When just one of the two has a date, the one without it is smaller. When both lack
            // it, neither comparison holds and the result is 0, a tie.
            r = a.modificadoMs().has_value() != b.modificadoMs().has_value() ? (a.modificadoMs() ? 1 : -1)
                : a.modificadoMs() < b.modificadoMs()                      ? -1
                : b.modificadoMs() < a.modificadoMs()                      ? 1
                                                                           : 0;
            break;
        case Preferencias::tamano:
            r = a.tamano() < b.tamano() ? -1 : (a.tamano() > b.tamano() ? 1 : 0);
            break;
        }
        // The direction applies to the chosen value only. A tie falls back to the name from A to
        // Z, whichever way the list is sorted.
        return r != 0 ? sentido * r < 0 : nombres < 0;
    });
    QList<Entrada> esperadas;
    for (int i : enOrden)
        esperadas.append(entradas.at(i));
    // Names are enough here: each is unique, so equal lists of names mean equal lists of entries.
    QCOMPARE(nombresDe(Preferencias::ordenadas(entradas, Preferencias::Orden(orden), creciente)), nombresDe(esperadas));
}

void PruebaPreferencias::recientesSinRepetir()
{
    QSignalSpy cambios(m_prefs.get(), &Preferencias::cambiado);
    const Entrada a = archivo(u"a.pdf"_s, 10, dia(2022));
    m_prefs->anotarReciente(u"c1"_s, a);
    m_prefs->anotarReciente(u"c1"_s, archivo(u"b.pdf"_s));
    // Noting a file again moves it to the front instead of adding it twice: after a, b, a the list
    // is a, b.
    m_prefs->anotarReciente(u"c1"_s, a);
    QCOMPARE(cambios.count(), 3);
    const QList<Entrada> recientes = m_prefs->recientes(u"c1"_s);
    QCOMPARE(nombresDe(recientes), QStringList({u"a.pdf"_s, u"b.pdf"_s}));
    // The whole entry is compared, so the size and date must survive being stored and read, not
    // just the name.
    QCOMPARE(recientes.first(), a);

    // A second QSettings on the same file in the same process sees the change without closing
    // m_prefs. The account's id is the end of the key, so each account has a list of its own.
    QSettings almacen(m_carpeta.filePath(u"preferencias.ini"_s), QSettings::IniFormat);
    QVERIFY(almacen.contains("docs.recientes.c1"_L1));
}

void PruebaPreferencias::recientesHasta40()
{
    // Notes f0 to f40, 41 files for 40 places. The newest goes first, so f40 leads, f0 drops off
    // the end and f1 is the last one kept.
    for (int i = 0; i < 41; ++i)
        m_prefs->anotarReciente(u"c1"_s, archivo(u"f%1"_s.arg(i)));
    const QList<Entrada> recientes = m_prefs->recientes(u"c1"_s);
    QCOMPARE(recientes.size(), 40);
    QCOMPARE(recientes.first().nombre(), u"f40"_s);
    QCOMPARE(recientes.last().nombre(), u"f1"_s);
}

void PruebaPreferencias::recientesPorCuenta()
{
    m_prefs->anotarReciente(u"c1"_s, archivo(u"uno"_s));
    m_prefs->anotarReciente(u"c2"_s, archivo(u"dos"_s));
    QCOMPARE(nombresDe(m_prefs->recientes(u"c1"_s)), QStringList{u"uno"_s});
    QCOMPARE(nombresDe(m_prefs->recientes(u"c2"_s)), QStringList{u"dos"_s});
}

void PruebaPreferencias::cambiarRecientes()
{
    const Entrada informe(u"informe.pdf"_s, u"/casa/Trabajo/informe.pdf"_s, false, 99, dia(2023), u"application/pdf"_s);
    m_prefs->anotarReciente(u"c1"_s, archivo(u"borrar.txt"_s));
    m_prefs->anotarReciente(u"c1"_s, informe);
    m_prefs->anotarReciente(u"c1"_s, archivo(u"queda.txt"_s));
    QSignalSpy cambios(m_prefs.get(), &Preferencias::cambiado);

    // The report is covered twice, by its own move and by the removal of its folder. The change
    // that names the file itself applies, so it is moved and not dropped.
    m_prefs->cambiarRecientes(u"c1"_s, {{u"/casa/Trabajo/informe.pdf"_s, u"/casa/Archivo/final.pdf"_s},
                                        {u"/casa/borrar.txt"_s, std::nullopt},
                                        {u"/casa/Trabajo"_s, std::nullopt}}); // the nearest change wins
    // The three changes are announced once, not one by one.
    QCOMPARE(cambios.count(), 1);
    const QList<Entrada> recientes = m_prefs->recientes(u"c1"_s);
    QCOMPARE(nombresDe(recientes), QStringList({u"queda.txt"_s, u"final.pdf"_s}));
    // The moved file keeps its place in the list, second after queda.txt. Its name follows the new
    // path, while the size, type and date stay as they were.
    const Entrada &movido = recientes.at(1);
    QCOMPARE(movido.ruta(), u"/casa/Archivo/final.pdf"_s);
    QCOMPARE(movido.tamano(), 99);
    QCOMPARE(movido.tipo(), u"application/pdf"_s);
    QCOMPARE(movido.modificado(), informe.modificado());

    m_prefs->cambiarRecientes(u"c1"_s, {});
    // An empty set of changes still emits the signal, so the count goes from 1 to 2.
    QCOMPARE(cambios.count(), 2);
}

void PruebaPreferencias::recientesSiguenASuCarpeta_data()
{
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QVariant>("hacia"); // a path, or nothing
    QTest::addColumn<QStringList>("rutas");

    const QString hondo = u"/casa/Trabajo/2024/informe.pdf"_s;
    // A sibling folder whose name starts with "Trabajo". It stays put in each row, which shows
    // that a path is matched by whole components and not by its first letters.
    const QString vecina = u"/casa/Trabajos/plan.txt"_s;
    const QString suelto = u"/casa/notas.txt"_s;
    QTest::newRow("folder renamed") << u"/casa/Trabajo"_s << QVariant(u"/casa/Oficina"_s)
                                    << QStringList{u"/casa/Oficina/2024/informe.pdf"_s, vecina, suelto};
    QTest::newRow("folder moved") << u"/casa/Trabajo"_s << QVariant(u"/otra/Trabajo"_s)
                                  << QStringList{u"/otra/Trabajo/2024/informe.pdf"_s, vecina, suelto};
    // The only row that begins under /otra; the test looks at desde to decide which path to store
    // first.
    QTest::newRow("undo of a move") << u"/otra/Trabajo"_s << QVariant(u"/casa/Trabajo"_s)
                                    << QStringList{hondo, vecina, suelto};
    QTest::newRow("inner folder renamed") << u"/casa/Trabajo/2024"_s << QVariant(u"/casa/Trabajo/Viejo"_s)
                                          << QStringList{u"/casa/Trabajo/Viejo/informe.pdf"_s, vecina, suelto};
    // An invalid QVariant stands for removal: files under the folder leave the list at any depth,
    // and the others keep their order.
    QTest::newRow("folder deleted") << u"/casa/Trabajo"_s << QVariant() << QStringList{vecina, suelto};
    QTest::newRow("a name that only begins alike") << u"/casa/Trab"_s << QVariant() << QStringList{hondo, vecina, suelto};
}

void PruebaPreferencias::recientesSiguenASuCarpeta()
{
    QFETCH(QString, desde);
    QFETCH(QVariant, hacia);
    QFETCH(QStringList, rutas);

    const Entrada hondo(u"informe.pdf"_s, u"/casa/Trabajo/2024/informe.pdf"_s, false, 99, dia(2023));
    const Entrada movido(u"informe.pdf"_s, u"/otra/Trabajo/2024/informe.pdf"_s, false, 99, dia(2023));
    m_prefs->anotarReciente(u"c1"_s, archivo(u"notas.txt"_s));
    m_prefs->anotarReciente(u"c1"_s, Entrada(u"plan.txt"_s, u"/casa/Trabajos/plan.txt"_s, false));
    // Noted last, so this entry leads the list, as the expected paths in the table assume.
    m_prefs->anotarReciente(u"c1"_s, desde.startsWith(u"/otra"_s) ? movido : hondo);

    std::optional<QString> nueva;
    // Turns the table's empty value into an empty optional, which means removed. An empty string
    // would be a new path instead.
    if (hacia.isValid())
        nueva = hacia.toString();
    m_prefs->cambiarRecientes(u"c1"_s, {{desde, nueva}});

    QStringList despues;
    for (const Entrada &e : m_prefs->recientes(u"c1"_s)) {
        despues.append(e.ruta());
        // Moving a folder changes the path but not the file's own name, so the two must still
        // agree after the prefix is replaced.
        QCOMPARE(e.nombre(), e.ruta().section(u'/', -1));
    }
    QCOMPARE(despues, rutas);
}

void PruebaPreferencias::recientesDanados()
{
    m_prefs.reset();
    {
        QSettings almacen(m_carpeta.filePath(u"preferencias.ini"_s), QSettings::IniFormat);
        // Two kinds of damage: the first text is not JSON at all and reads as an empty list, while
        // the second is a proper JSON list whose items are not files, and reading it throws.
        almacen.setValue("docs.recientes.roto"_L1, u"[{no es json"_s);
        almacen.setValue("docs.recientes.raro"_L1, u"[1, 2]"_s);
    }
    m_prefs = abrir();
    QVERIFY(m_prefs->recientes(u"roto"_s).isEmpty());
    QVERIFY_THROWS_EXCEPTION(ErrorDeForma, m_prefs->recientes(u"raro"_s));
    // The next write replaces what could not be read.
    m_prefs->anotarReciente(u"roto"_s, archivo(u"nuevo"_s));
    QCOMPARE(nombresDe(m_prefs->recientes(u"roto"_s)), QStringList{u"nuevo"_s});
}

void PruebaPreferencias::recientesDanadosNoFrenanCambios()
{
    m_prefs.reset();
    const QString buena = u"{\"nombre\":\"a.txt\",\"ruta\":\"/casa/a.txt\"}"_s;
    {
        QSettings almacen(m_carpeta.filePath(u"preferencias.ini"_s), QSettings::IniFormat);
        // One good entry between items of the wrong kind: a bare number, and an object whose path
        // is a number and which has no name.
        almacen.setValue("docs.recientes.c1"_L1, u"[%1, 7, {\"ruta\": 3}]"_s.arg(buena));
        almacen.setValue("docs.recientes.c2"_L1, u"{\"no\": \"lista\"}"_s);
    }
    m_prefs = abrir();
    // Noting or moving a recent file follows a change the server already made: it must not fail,
    // and what could be read is kept.
    m_prefs->anotarReciente(u"c1"_s, archivo(u"nuevo"_s));
    // Here the damage neither throws nor empties the list: the new file goes in front and the one
    // readable entry stays behind it.
    QCOMPARE(nombresDe(m_prefs->recientes(u"c1"_s)), QStringList({u"nuevo"_s, u"a.txt"_s}));
    // This account's value is valid JSON but an object instead of a list. Changing it must pass
    // without an exception and leave an empty list that can be read.
    m_prefs->cambiarRecientes(u"c2"_s, {{u"/casa/a.txt"_s, std::nullopt}});
    QVERIFY(m_prefs->recientes(u"c2"_s).isEmpty());
}
