/*
 * Tests a command-line client at three depths: helpers called directly, whole runs inside the test
 * process, and the built executable started as a child process. In-process runs pass through
 * correr, which feeds arguments to ejecutarCli over captured streams and hands back exit code,
 * output and errors. A function ending in _data fills a table, and Qt Test then calls the function
 * of the same name once per row. Progress tests replace the clock with a lambda over a local
 * variable, so rates and redraws follow from numbers set by hand, while pseudo-terminal tests have
 * to wait for text to arrive. The installed language and the application version are process-wide,
 * so whoever changes them must put them back.
 */
#include "prueba_terminal.h"

#include "flujos_de_prueba.h"

#include "argumentos.h"
#include "avance_en_terminal.h"
#include "barra_de_avance.h"
#include "docs_cli.h"
#include "error_de_uso.h"
#include "listado_en_json.h"
#include "nombre_local.h"
#include "nombres_locales.h"
#include "proxima_senal.h"
#include "red_con_avance.h"
#include "ordenes.h"
#include "rutas.h"
#include "salida.h"
#include "tabla.h"
#include "terminal.h"
#include "texto_visible.h"

#include "docs_ondrel/servicios/registro_servicios.h"
#include "servidor_prueba/servidor.h"

#include "docs_ondrel/servicios/preferencias.h"
#include "entrada/almacen_en_memoria.h"
#include "l10n/idiomas.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace {

// What one in-process run leaves behind. The two streams are kept apart because the tests care
// which one a message lands on.
struct Corrida
{
    // Starts at -1, which matches none of the codes expected here, so a run that never filled it
    // in cannot pass for a success.
    int codigo = -1;
    QString salida;
    QString errores;
};

// A run with no storage and no NAS behind it: nothing here may reach either.
Corrida correr(const QStringList &argumentos)
{
    // Declared before the terminal because the terminal is built on its three streams; locals are
    // destroyed in reverse order, so the streams go last.
    FlujosDePrueba flujos;
    Terminal terminal(flujos.entrada(), flujos.salida(), flujos.errores());
    // Each run gets a fresh in-memory store and a factory that yields a null pointer. A command
    // that got past argument checking would find no account and nothing to talk to.
    ContextoCli::Entorno entorno{std::make_shared<AlmacenEnMemoria>(), [] { return nullptr; }};
    Corrida corrida;
    // waitFor runs a local event loop until the coroutine ends, so this plain function can return
    // a finished result. The captured text is read after that, when the run has written
    // everything.
    corrida.codigo = QCoro::waitFor(ejecutarCli(argumentos, terminal, entorno));
    corrida.salida = flujos.textoDeSalida();
    corrida.errores = flujos.textoDeErrores();
    return corrida;
}

} // namespace

// Qt Test calls this after every test function and every data row. hablaElIdiomaDeLaPersona leaves
// Portuguese installed, and the other tests compare English text, so without this reset their
// results would depend on the order of execution.
void PruebaTerminal::cleanup()
{
    idiomas::instalar(u"en"_s);
}

// The expected columns describe the parsed result: command, remaining values in order, and the two
// flags. The first two rows differ only in where --json stands and must give the same result.
void PruebaTerminal::leeLasOpcionesEnCualquierLugar_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QStringList>("valores");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("ayuda");

    QTest::newRow("delante") << QStringList{u"--json"_s, u"ls"_s, u"/a"_s} << u"ls"_s << QStringList{u"/a"_s} << true << false;
    QTest::newRow("detrás") << QStringList{u"ls"_s, u"/a"_s, u"--json"_s} << u"ls"_s << QStringList{u"/a"_s} << true << false;
    QTest::newRow("ayuda corta") << QStringList{u"get"_s, u"-h"_s} << u"get"_s << QStringList{} << false << true;
    // After -- the words are plain values even if they look like options: --json lands in valores
    // and the json flag stays false. This is how a file with such a name can be reached.
    QTest::newRow("-- deja pasar un guion") << QStringList{u"rm"_s, u"--"_s, u"--json"_s, u"-x"_s} << u"rm"_s
                                             << QStringList{u"--json"_s, u"-x"_s} << false << false;
    // A lone dash has no option name after it, so it is kept as a value and not rejected as an
    // unknown option.
    QTest::newRow("un guion solo es un valor") << QStringList{u"get"_s, u"/a"_s, u"-"_s} << u"get"_s
                                               << QStringList{u"/a"_s, u"-"_s} << false << false;
    QTest::newRow("nada") << QStringList{} << QString() << QStringList{} << false << false;
}

// QTEST compares each parsed field with the column named in its second argument, so those names
// must match the ones declared in the _data function.
void PruebaTerminal::leeLasOpcionesEnCualquierLugar()
{
    QFETCH(QStringList, argumentos);
    const Argumentos leidos = Argumentos::leer(argumentos);
    QTEST(leidos.orden, "orden");
    QTEST(leidos.valores, "valores");
    QTEST(leidos.json, "json");
    QTEST(leidos.ayuda, "ayuda");
}

void PruebaTerminal::rechazaUnaOpcionDesconocida()
{
    QVERIFY_THROWS_EXCEPTION(ErrorDeUso, Argumentos::leer({u"ls"_s, u"--todo"_s}));
    // A -- standing where the command should be is an error even though a valid command name
    // follows it.
    QVERIFY_THROWS_EXCEPTION(ErrorDeUso, Argumentos::leer({u"--"_s, u"ls"_s}));
}

// cuantos counts the values after the command, not the command itself. login takes exactly two, so
// a password given as a third value is refused; put needs at least two and its row of 40 shows
// many are accepted.
void PruebaTerminal::cuentaLosArgumentos_data()
{
    QTest::addColumn<QString>("orden");
    QTest::addColumn<int>("cuantos");
    QTest::addColumn<bool>("sirve");

    QTest::newRow("login sin correo") << u"login"_s << 1 << false;
    QTest::newRow("login") << u"login"_s << 2 << true;
    QTest::newRow("login con la clave") << u"login"_s << 3 << false;
    QTest::newRow("get sin destino") << u"get"_s << 1 << true;
    QTest::newRow("get con destino") << u"get"_s << 2 << true;
    QTest::newRow("get de más") << u"get"_s << 3 << false;
    QTest::newRow("put sin carpeta") << u"put"_s << 1 << false;
    QTest::newRow("put de muchos") << u"put"_s << 40 << true;
    QTest::newRow("rm de nada") << u"rm"_s << 0 << false;
    QTest::newRow("accounts con algo") << u"accounts"_s << 1 << false;
    QTest::newRow("undo") << u"undo"_s << 1 << true;
}

void PruebaTerminal::cuentaLosArgumentos()
{
    QFETCH(QString, orden);
    QFETCH(int, cuantos);
    QFETCH(bool, sirve);
    const Orden *buscada = Orden::buscar(orden);
    // buscar returns a pointer, so an unknown name has to stop the test here, before revisar is
    // called through it.
    QVERIFY(buscada);
    QStringList valores;
    // The values are fillers: /x0, /x1 and so on. login and undo accept them here although they
    // are neither an address nor a number, so revisar judges how many values there are and their
    // form is checked later in the run.
    for (int i = 0; i < cuantos; ++i)
        valores.append(u"/x%1"_s.arg(i));
    bool rechazo = false;
    try {
        buscada->revisar(valores);
    } catch (const ErrorDeUso &error) {
        rechazo = true;
        // A refusal must also carry the usage line of that same command, so the person sees what
        // was expected.
        QVERIFY(error.mensaje().contains(buscada->uso()));
    }
    QCOMPARE(rechazo, !sirve);
}

// Walks Orden::todas() and not a fixed list, so a newly added command is covered at once: its own
// help must work with no other arguments, and the general help must list it.
void PruebaTerminal::ayudaDeCadaOrden()
{
    for (const Orden &orden : Orden::todas()) {
        const Corrida corrida = correr({QString::fromLatin1(orden.nombre), u"--help"_s});
        QCOMPARE(corrida.codigo, 0);
        QVERIFY2(corrida.salida.startsWith(u"Usage: "_s + orden.uso()), qPrintable(corrida.salida));
        QVERIFY(corrida.salida.contains(u"docs-cli "_s + QString::fromLatin1(orden.nombre)));
        QVERIFY(corrida.errores.isEmpty());
    }
    // The search text has two spaces before the name and one after, so a command is found as an
    // entry of its own and not as part of a longer word.
    const Corrida general = correr({u"--help"_s});
    QCOMPARE(general.codigo, 0);
    for (const Orden &orden : Orden::todas())
        QVERIFY(general.salida.contains(u"  "_s + QString::fromLatin1(orden.nombre) + u' '));
    QVERIFY(general.salida.contains(u"Exit codes:"_s));
}

// dice is a fragment that must appear on the error stream. The rows go from errors in parsing,
// through wrong counts, to values that are right in number but wrong in form, such as undo with
// siete.
void PruebaTerminal::usoEquivocadoSaleConDos_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("dice");

    QTest::newRow("sin orden") << QStringList{} << u"Usage: docs-cli"_s;
    QTest::newRow("orden desconocida") << QStringList{u"borrar"_s} << u"There is no command borrar"_s;
    QTest::newRow("opción desconocida") << QStringList{u"ls"_s, u"-l"_s, u"/a"_s} << u"Unknown option: -l"_s;
    QTest::newRow("falta la carpeta") << QStringList{u"put"_s, u"a.txt"_s} << u"Usage: docs-cli put FILE... FOLDER"_s;
    QTest::newRow("sobra un argumento") << QStringList{u"logout"_s, u"ana"_s} << u"Too many arguments."_s;
    QTest::newRow("movimiento que no es número") << QStringList{u"undo"_s, u"siete"_s} << u"siete is not a change number"_s;
    // rename checks the new name and mkdir the last part of the path, and both answer with the
    // same sentence: one row breaks the slash rule, the next the leading-dot rule.
    QTest::newRow("nombre con barra") << QStringList{u"rename"_s, u"/a/b.txt"_s, u"c/d.txt"_s}
                                      << u"That name won't work: no slashes, and it can't start with a dot."_s;
    QTest::newRow("carpeta con punto") << QStringList{u"mkdir"_s, u"/a/.oculta"_s}
                                       << u"That name won't work: no slashes, and it can't start with a dot."_s;
    QTest::newRow("dirección con blancos") << QStringList{u"login"_s, u"nas casa"_s, u"ana@example.com"_s}
                                           << u"That address isn't valid. Example: 192.168.1.20:8091"_s;
}

// A usage error is found before anything is read or sent: these runs have no account and no NAS.
void PruebaTerminal::usoEquivocadoSaleConDos()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, dice);
    const Corrida corrida = correr(argumentos);
    QCOMPARE(corrida.codigo, 2);
    QVERIFY2(corrida.errores.contains(dice), qPrintable(corrida.errores));
    // Standard output stays empty, so a script that pipes the result never takes an error message
    // for data.
    QVERIFY(corrida.salida.isEmpty());
}

// With --json the failure is reported twice: as an object on standard output for programs, and as
// text on the error stream for people. Both must carry the same message, and the object repeats
// the exit code under salida.
void PruebaTerminal::usoEquivocadoEnJson()
{
    const Corrida corrida = correr({u"--json"_s, u"ls"_s});
    QCOMPARE(corrida.codigo, 2);
    // Text that is not valid JSON parses to an empty object, so the comparisons below also fail if
    // anything else was printed around the object.
    const QJsonObject error = QJsonDocument::fromJson(corrida.salida.toUtf8()).object();
    QCOMPARE(error.value(u"error"_s).toString(), u"uso"_s);
    QCOMPARE(error.value(u"salida"_s).toInt(), 2);
    QVERIFY(error.value(u"mensaje"_s).toString().contains(u"docs-cli ls PATH"_s));
    QVERIFY(corrida.errores.contains(error.value(u"mensaje"_s).toString()));
}

// Switches language between runs in one process, so texts have to be looked up when they are shown
// and not kept from an earlier run. The return value of instalar is checked first, since a
// language that failed to load would make the later failures misleading.
void PruebaTerminal::hablaElIdiomaDeLaPersona()
{
    QVERIFY(idiomas::instalar(u"es"_s));
    const Corrida ayuda = correr({u"--help"_s});
    QVERIFY2(ayuda.salida.startsWith(u"Uso: "_s), qPrintable(ayuda.salida));
    const Corrida nombre = correr({u"rename"_s, u"/a/b.txt"_s, u".c"_s});
    QCOMPARE(nombre.codigo, 2);
    // The same message as the app's table, in the same language.
    QVERIFY2(nombre.errores.contains(u"Ese nombre no sirve: sin barras y sin empezar con un punto."_s),
             qPrintable(nombre.errores));

    // For Portuguese the wording is not pinned down: the message must repeat the word typed and
    // must not contain the English sentence.
    QVERIFY(idiomas::instalar(u"pt"_s));
    const Corrida orden = correr({u"borrar"_s});
    QVERIFY2(orden.errores.contains(u"borrar"_s) && !orden.errores.contains(u"There is no command"_s),
             qPrintable(orden.errores));
}

// From a pipe or file the password is the first line without its line end. Trailing blanks belong
// to the password and are kept, and the second line is not mixed in.
void PruebaTerminal::claveDeLaEntradaQueNoEsTerminal()
{
    FlujosDePrueba flujos("clave con blancos al final  \nsegunda línea\n");
    Terminal terminal(flujos.entrada(), flujos.salida(), flujos.errores());
    QVERIFY(!terminal.entradaEsTerminal());
    QCOMPARE(terminal.leerClave(u"Password: "_s), std::optional<QString>(u"clave con blancos al final  "_s));
    // Nothing is asked where nobody can answer.
    QVERIFY(flujos.textoDeErrores().isEmpty());

    // Input that ends before any line gives no value at all, which the caller can tell apart from
    // a password that was read.
    FlujosDePrueba vacia;
    Terminal sinNada(vacia.entrada(), vacia.salida(), vacia.errores());
    QCOMPARE(sinNada.leerClave(u"Password: "_s), std::nullopt);

    // A carriage return before the line feed counts as part of the line end. Kept, it would become
    // an invisible last character of the password.
    FlujosDePrueba windows("clave\r\n");
    Terminal conRetorno(windows.entrada(), windows.salida(), windows.errores());
    QCOMPARE(conRetorno.leerClave(u"Password: "_s), std::optional<QString>(u"clave"_s));
}

// Input and errors share one pseudo-terminal, as in a real session, while standard output is
// captured elsewhere. Echo must be on before the read, off while the password is typed, and on
// again afterwards, or the person's shell would stay silent.
void PruebaTerminal::claveEnLaTerminalSinEco()
{
    Pty pty;
    FlujosDePrueba flujos;
    Terminal terminal(pty.terminal(), flujos.salida(), pty.terminal());
    QVERIFY(terminal.entradaEsTerminal());
    QVERIFY(pty.conEco());

    // Arranged before leerClave, because that call holds this thread until a line arrives.
    pty.teclearSinEcoTras("Password for ana: ", "secreto-ñ-1\n");
    QCOMPARE(terminal.leerClave(u"Password for ana: "_s), std::optional<QString>(u"secreto-ñ-1"_s));
    QTRY_VERIFY(pty.escrito().contains("Password for ana: "));
    // Absence cannot be polled for: the check would pass at once. The pause gives a late echo time
    // to show up before the text is searched for the password.
    QTest::qWait(50);
    QVERIFY2(!pty.escrito().contains("secreto"), pty.escrito().constData());
    QVERIFY(pty.conEco());
}

void PruebaTerminal::barraConRitmoYTiempoRestante()
{
    // The bar reads this variable through the lambda, so each assignment moves its clock. It must
    // be set before avanzar, which takes its sample at that moment.
    qint64 ahora = 0;
    BarraDeAvance barra(u"informe.pdf"_s, 20'000'000, [&ahora] { return ahora; });
    // With no bytes and no time elapsed there is no rate, so the answer is empty instead of zero
    // and the line shows dashes for the time left.
    QCOMPARE(barra.velocidad(), std::nullopt);
    QVERIFY(barra.linea(100).contains(u"--:-- left"_s));

    ahora = 1000;
    barra.avanzar(2'000'000);
    // 2,000,000 bytes in 1000 ms is 2,000,000 bytes per second; the 18,000,000 still missing then
    // take 9 seconds.
    QCOMPARE(*barra.velocidad(), 2'000'000.0);
    QCOMPARE(barra.segundosRestantes(), std::optional<qint64>(9));

    // The full bar is 40 cells wide at this width, so 10% fills four of them.
    const QString linea = barra.linea(100);
    QVERIFY2(linea.startsWith(u"informe.pdf  10% [####"_s), qPrintable(linea));
    QVERIFY2(linea.contains(u"2.0 MB / 20.0 MB  2.0 MB/s  0:09 left"_s), qPrintable(linea));

    // Only the last five seconds count: a stall brings the rate down.
    ahora = 7000;
    barra.avanzar(2'000'000);
    ahora = 8000;
    barra.avanzar(3'000'000);
    // The rate is measured from the sample at 1000 ms, which is already over five seconds old:
    // from 2,000,000 to 3,000,000 bytes between 1000 and 8000 ms, that is 1,000,000 bytes in 7
    // seconds. The bytes of the first second no longer count.
    QCOMPARE(*barra.velocidad(), 1'000'000.0 / 7.0 * 1.0);
    ahora = 10000;
    barra.avanzar(20'000'000);
    // Done: no time left, and the average of the whole transfer.
    QVERIFY2(barra.linea(100).endsWith(u"100% [########################################]  20.0 MB / 20.0 MB  2.0 MB/s"_s),
             qPrintable(barra.linea(100)));
    // 3725 seconds is 3600 + 120 + 5. From one hour up, minutes are padded to two digits as well.
    QCOMPARE(BarraDeAvance::duracion(3725), u"1:02:05"_s);
}

void PruebaTerminal::barraCabeEnLaTerminal_data()
{
    QTest::addColumn<int>("columnas");
    QTest::newRow("ancha") << 200;
    QTest::newRow("normal") << 80;
    QTest::newRow("angosta") << 40;
    QTest::newRow("mínima") << 12;
}

// The line must be strictly shorter than the terminal. If it filled the last column the cursor
// could wrap, and a carriage return would then go back to the start of the wrong row and leave old
// bars behind.
void PruebaTerminal::barraCabeEnLaTerminal()
{
    QFETCH(int, columnas);
    qint64 ahora = 0;
    // A name too long for any of the widths and a total that does not fit in 32 bits.
    BarraDeAvance barra(u"un nombre de archivo muy largo que no entra en ninguna parte.mp4"_s, 5'000'000'000,
                        [&ahora] { return ahora; });
    ahora = 2000;
    barra.avanzar(1'234'567'890);
    const QString linea = barra.linea(columnas);
    QVERIFY2(linea.size() < columnas, qPrintable(linea));
    // 1,234,567,890 of 5,000,000,000 is 24.69%, shown as 24: the percentage is cut, not rounded.
    // Below 80 columns parts of the line may be dropped, so just the length is checked there.
    if (columnas >= 80)
        QVERIFY2(linea.contains(u" 24% ["_s), qPrintable(linea));
}

// Whether to draw depends on the error stream alone. In the first half it is a capture and nothing
// is written; in the second it is a pseudo-terminal while input and output are still captures, and
// the bar appears. Standard output stays empty in both, so progress never mixes with results.
void PruebaTerminal::avanceSoloEnUnaTerminal()
{
    FlujosDePrueba flujos;
    Terminal aArchivos(flujos.entrada(), flujos.salida(), flujos.errores());
    AvanceEnTerminal sinPersona(aArchivos);
    QVERIFY(!sinPersona.dibuja());
    sinPersona.empezar(u"a.bin"_s, 100);
    sinPersona.avanzar(50);
    sinPersona.terminar();
    QVERIFY(flujos.textoDeErrores().isEmpty());
    QVERIFY(flujos.textoDeSalida().isEmpty());

    Pty pty;
    Terminal aLaTerminal(flujos.entrada(), flujos.salida(), pty.terminal());
    AvanceEnTerminal conPersona(aLaTerminal);
    QVERIFY(conPersona.dibuja());
    conPersona.empezar(u"a.bin"_s, 100);
    conPersona.avanzar(100);
    conPersona.terminar();
    QTRY_VERIFY(pty.escrito().contains("a.bin 100% ["));
    // The reader thread may not have the line end yet: wait for it as well.
    QTRY_VERIFY(pty.escrito().endsWith("\r\n"));
    // Each drawing returns to the start of the row and erases to its end, so a shorter line leaves
    // no remains of a longer one.
    QVERIFY(pty.escrito().startsWith("\r\x1b[K"));
    QVERIFY(flujos.textoDeSalida().isEmpty());
}

void PruebaTerminal::avanceDibujaDiezVecesPorSegundo()
{
    Pty pty;
    FlujosDePrueba flujos;
    Terminal terminal(flujos.entrada(), flujos.salida(), pty.terminal());
    qint64 ahora = 0;
    AvanceEnTerminal avance(terminal, [&ahora] { return ahora; });
    avance.empezar(u"a.bin"_s, 1000);
    // Of these thousand calls just ten may redraw, at 100, 200 and so on up to 1000 ms. With the
    // drawing at time 0 and the closing one that makes 12, counted by the erase sequence that
    // starts each drawing.
    for (int i = 1; i <= 1000; ++i) {
        ahora = i; // one millisecond per byte: one second in all
        avance.avanzar(i);
    }
    avance.terminar();
    // The pseudo-terminal is read by another thread, so the last drawing needs a moment to arrive
    // before counting.
    QTest::qWait(100);
    // The first drawing, one every 100 ms, and the last one.
    QCOMPARE(pty.escrito().count("\r\x1b[K"), 12);
}

void PruebaTerminal::barraNuncaPasaDeCien()
{
    // Listed at 100 bytes, grown to 733 on the NAS: the answer's own length wins.
    qint64 ahora = 0;
    BarraDeAvance anunciada(u"crece.log"_s, 100, [&ahora] { return ahora; });
    // Replaces the listed 100 as the total: 500 of 733 is 68.2%, where against the listed size it
    // would have been 500%.
    anunciada.anunciar(733);
    ahora = 1000;
    anunciada.avanzar(500);
    QVERIFY2(anunciada.linea(100).contains(u" 68% ["_s), qPrintable(anunciada.linea(100)));
    anunciada.avanzar(733);
    QVERIFY2(anunciada.linea(100).contains(u"100% [#"_s), qPrintable(anunciada.linea(100)));

    // No length announced: more bytes than listed still show at most 100 %.
    BarraDeAvance sinLargo(u"crece.log"_s, 100, [&ahora] { return ahora; });
    // A negative length means the answer did not say how long it is, so the listed 100 stays as
    // the total and 733 bytes are capped at a full bar of 40 cells.
    sinLargo.anunciar(-1);
    sinLargo.avanzar(733);
    const QString linea = sinLargo.linea(100);
    QVERIFY2(linea.contains(u"100% ["_s), qPrintable(linea));
    QVERIFY2(!linea.contains(u"733%"_s), qPrintable(linea));
    QCOMPARE(linea.count(u'#'), 40);
}

void PruebaTerminal::barraMuestraElNombreSinSecuencias()
{
    // A name that would set the window title (OSC) and clear the screen, long enough to be cut.
    const QString nombre = u"\x1b]0;pwned\x07\x1b[2J"_s + QString(60, u'x');
    // The narrow widths force the name to be cut. Escaping makes it longer, since one escape
    // character becomes four visible ones, so the width has to be worked out on the escaped text;
    // no control character may be left whatever the cut.
    for (const int columnas : {20, 40, 100}) {
        BarraDeAvance barra(nombre, 10);
        const QString linea = barra.linea(columnas);
        for (const QChar c : linea)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f, qPrintable(linea));
    }
    // At 200 columns the start of the name survives, so the exact escaped form can be compared.
    QVERIFY(BarraDeAvance(nombre, 10).linea(200).startsWith(u"\\033]0;pwned\\007\\033[2J"_s));
}

// The first two columns are six characters wide, set by their longest cell, with two spaces
// between columns. Empty cells still take their room, so the last row starts with 6 + 2 + 6 + 2 =
// 16 spaces. The last column is not padded and no line ends in blanks.
void PruebaTerminal::tablaAlineaColumnas()
{
    Tabla tabla({Tabla::izquierda, Tabla::derecha, Tabla::izquierda});
    tabla.agregar({u"12 mar"_s, u"1.5 KB"_s, u"a.txt"_s});
    tabla.agregar({u"hoy"_s, u"123 MB"_s, u"carpeta/"_s});
    tabla.agregar({QString(), QString(), u"sin fecha"_s});
    QCOMPARE(tabla.texto(), u"12 mar  1.5 KB  a.txt\n"
                            "hoy     123 MB  carpeta/\n"
                            "                sin fecha\n"_s);
}

// Slashes, backslashes and control characters each become one underscore. Dots inside a longer
// name can stay, because with no separator left they no longer climb to another folder; a name
// that is just one or two dots is replaced whole, and so is an empty one.
void PruebaTerminal::nombresDelNasQuedanEnSuCarpeta_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("seguro");
    QTest::newRow("común") << u"Atardecer.jpg"_s << u"Atardecer.jpg"_s;
    QTest::newRow("sube") << u".."_s << u"_"_s;
    QTest::newRow("punto") << u"."_s << u"_"_s;
    QTest::newRow("vacío") << QString() << u"_"_s;
    QTest::newRow("con barras") << u"../../.bashrc"_s << u".._.._.bashrc"_s;
    QTest::newRow("barra invertida") << u"a\\b"_s << u"a_b"_s;
    QTest::newRow("control") << u"a\nb"_s << u"a_b"_s;
}

void PruebaTerminal::nombresDelNasQuedanEnSuCarpeta()
{
    QFETCH(QString, nombre);
    QTEST(nombreLocal(nombre), "seguro");
}

// The limit is in UTF-8 bytes, not characters. 200 letters of two bytes plus .txt are 204
// characters but 404 bytes, and 100 emoji plus .jpg are also 404. A suffix goes before the
// extension and counts towards the limit too.
void PruebaTerminal::nombresLargosConservanLaExtension_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("sufijo");
    QTest::addColumn<QString>("extension");
    QTest::newRow("300 bytes") << QString(296, u'a') + u".pdf"_s << QString() << u".pdf"_s;
    QTest::newRow("10.000 caracteres") << QString(10000, u'b') + u".tar.gz"_s << QString() << u".gz"_s;
    QTest::newRow("de dos bytes") << QString(200, QChar(0xf1)) + u".txt"_s << QString() << u".txt"_s;
    QTest::newRow("de cuatro bytes") << QString::fromUcs4(U"\U0001F600").repeated(100) + u".jpg"_s
                                   << QString() << u".jpg"_s;
    QTest::newRow("con sufijo") << QString(300, u'c') + u".odt"_s << u" (2)"_s << u" (2).odt"_s;
    // Here the extension alone is 401 bytes, so it cannot be kept whole and the cut has to reach
    // into it.
    QTest::newRow("extensión enorme") << u"a."_s + QString(400, u'e') << QString() << QString();
}

// The upper bound is the usual length limit of a file name on Linux. The lower one makes sure the
// cut uses the room there is and does not shorten more than needed. A cut through a surrogate pair
// would not survive the round trip through UTF-8, so that comparison catches it.
void PruebaTerminal::nombresLargosConservanLaExtension()
{
    QFETCH(QString, nombre);
    QFETCH(QString, sufijo);
    QFETCH(QString, extension);
    const QString local = nombreLocal(nombre, sufijo);
    QVERIFY2(local.toUtf8().size() <= 255, qPrintable(QString::number(local.toUtf8().size())));
    QVERIFY(local.toUtf8().size() > 240);
    QVERIFY(local.endsWith(extension));
    // Never half a character.
    QCOMPARE(QString::fromUtf8(local.toUtf8()), local);
    QVERIFY(!local.isEmpty() && !local.back().isHighSurrogate());

    // Short names are kept whole.
    QCOMPARE(nombreLocal(u"informe.pdf"_s), u"informe.pdf"_s);
    QCOMPARE(nombreLocal(u"informe.pdf"_s, u" (3)"_s), u"informe (3).pdf"_s);
}

void PruebaTerminal::dosEntradasNuncaCompartenArchivo()
{
    // Remembers the names it has given out, so one object has to serve all the entries that share
    // a folder.
    NombresLocales nombres;
    // Different names can become equal once made local: the first three all turn into an
    // underscore, and a/b.txt and a\b.txt both turn into a_b.txt. The first to arrive keeps the
    // plain name and later ones get a number, so the order of this list decides the result.
    const QStringList delNas{u"."_s, u".."_s, QString(), u"a/b.txt"_s, u"a_b.txt"_s, u"a\\b.txt"_s, u"notas"_s, u"notas"_s};
    QStringList locales;
    for (const QString &nombre : delNas)
        locales.append(nombres.dar(nombre));
    QCOMPARE(locales, (QStringList{u"_"_s, u"_ (2)"_s, u"_ (3)"_s, u"a_b.txt"_s, u"a_b (2).txt"_s, u"a_b (3).txt"_s,
                                   u"notas"_s, u"notas (2)"_s}));
    // A long name that clashes keeps both its number and its extension.
    const QString largo = QString(300, u'z') + u".pdf"_s;
    // Both calls cut to the same name, so the clash appears only after shortening. The second has
    // to be cut again to make room for its number: with four bytes for the number and four for
    // .pdf, at most 247 letters remain.
    const QString primero = nombres.dar(largo);
    const QString segundo = nombres.dar(largo);
    QVERIFY(primero != segundo);
    QVERIFY(segundo.endsWith(u" (2).pdf"_s));
    QVERIFY(segundo.toUtf8().size() <= 255);
}

// Control characters are written as a backslash and three octal digits: escape is 033, line feed
// 012, carriage return 015. Printable text, accents and emoji included, passes unchanged.
void PruebaTerminal::textoVisibleEscapaLosControles_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("visible");
    QTest::newRow("común") << u"Atardecer en Mar del Plata.jpg"_s << u"Atardecer en Mar del Plata.jpg"_s;
    QTest::newRow("escape") << u"\x1b[31mrojo"_s << u"\\033[31mrojo"_s;
    QTest::newRow("título de ventana") << u"\x1b]0;hola\x07.txt"_s << u"\\033]0;hola\\007.txt"_s;
    QTest::newRow("línea falsa") << u"a\nb\rc"_s << u"a\\012b\\015c"_s;
    QTest::newRow("del y c1") << u"a\x7f\u009bb"_s << u"a\\177\\233b"_s;
    // The backslash is doubled so that a name which really contains \033 cannot be confused with
    // an escaped control character.
    QTest::newRow("barra invertida") << u"a\\b"_s << u"a\\\\b"_s;
    QTest::newRow("acentos y emoji") << u"Año ñandú 😀"_s << u"Año ñandú 😀"_s;
}

void PruebaTerminal::textoVisibleEscapaLosControles()
{
    QFETCH(QString, texto);
    QTEST(textoVisible(texto), "visible");
}

// Checks that the escaping is applied where text leaves the program, not just in the helper. The
// line feed in the second cell would otherwise start what looks like another row of the table.
void PruebaTerminal::tablaYLineasNoDejanPasarSecuencias()
{
    Tabla tabla({Tabla::izquierda, Tabla::izquierda});
    tabla.agregar({u"1 B"_s, u"falso\n1 B  otro.txt"_s});
    QCOMPARE(tabla.texto(), u"1 B  falso\\0121 B  otro.txt\n"_s);

    FlujosDePrueba flujos;
    Terminal terminal(flujos.entrada(), flujos.salida(), flujos.errores());
    Salida salida(terminal, false);
    // linea goes to standard output as it is, while aviso goes to the error stream with the
    // program's name in front; both escape their text.
    salida.linea(u"/Familia/\x1b[2J -> /Fotos/\x1b[2J"_s);
    salida.aviso(u"Left out \x1b]0;x\x07"_s);
    QCOMPARE(flujos.textoDeSalida(), u"/Familia/\\033[2J -> /Fotos/\\033[2J\n"_s);
    QCOMPARE(flujos.textoDeErrores(), u"docs-cli: Left out \\033]0;x\\007\n"_s);
}

void PruebaTerminal::esperarUnaSenalNoDejaMemoria()
{
    QTimer emisor;
    emisor.setSingleShot(true);
    const auto esperar = [&emisor](int veces) {
        for (int i = 0; i < veces; ++i) {
            // Started before the wait begins, yet the signal cannot be missed: a timer fires from
            // the event loop, and that runs inside waitFor. Being single-shot, it gives one signal
            // per wait.
            emisor.start(0);
            QVERIFY(QCoro::waitFor(proximaSenal(&emisor, &QTimer::timeout, std::chrono::seconds(10))));
        }
    };
    esperar(200); // what is made once (the event loop's own) is made before measuring
    // Bytes in use on the heap according to glibc. The allowance of 500 KB over 5000 waits is
    // about 100 bytes each, enough for noise but far below what one leaked timer and state would
    // take.
    const size_t antes = mallinfo2().uordblks;
    esperar(5000);
    const size_t despues = mallinfo2().uordblks;
    // A leak of one wait's timer and state (over a kilobyte each) would add megabytes.
    QVERIFY2(despues < antes + 500 * 1024, qPrintable(u"%1 -> %2"_s.arg(antes).arg(despues)));
}

void PruebaTerminal::laRedSeVaConRespuestasSinBorrar()
{
    // Declared before the server so that the folder is removed after the server using it has been
    // destroyed.
    QTemporaryDir raiz;
    prueba::OpcionesServidor opciones;
    opciones.raiz = raiz.path();
    prueba::ServidorPrueba servidor(opciones);
    QVERIFY(servidor.arrancar());
    auto red = std::make_unique<RedConAvance>();
    int sinPedidos = 0;
    QObject::connect(red.get(), &RedConAvance::sinPedidos, [&sinPedidos] { ++sinPedidos; });
    // Finished answers nobody deleted: the access manager deletes them as it goes, after the
    // parts of RedConAvance are gone; none of them may reach back into it then.
    for (int i = 0; i < 3; ++i) {
        // Each request finishes before the next one starts, so the number in progress drops to
        // zero three times and the signal is counted three times. The replies are deliberately not
        // deleted.
        QNetworkReply *respuesta = red->get(QNetworkRequest(QUrl(servidor.direccion().toString() + u"/api/salud"_s)));
        QTRY_VERIFY(respuesta->isFinished());
    }
    QCOMPARE(red->enCurso(), 0);
    QCOMPARE(sinPedidos, 3);
    // Destroys the manager with the three finished replies still belonging to it. The counter must
    // stay at 3: a fourth signal would mean that deleting a reply had called back into an object
    // already being torn down.
    red.reset();
    QCOMPARE(sinPedidos, 3);
}

// With a level disabled, Qt's category logging macros also skip building the message, so details
// cost next to nothing in a normal run.
void PruebaTerminal::losServiciosCallanSusDetalles()
{
    // Only warnings unless the person turns the details on (QT_LOGGING_RULES).
    QVERIFY(!registroServicios().isDebugEnabled());
    QVERIFY(!registroServicios().isInfoEnabled());
    QVERIFY(registroServicios().isWarningEnabled());
}

// Trailing slashes are dropped except when the path is just the root. The root is its own parent
// and has an empty name, so a loop that climbs by padre has to stop there. A path without a
// leading slash is not made absolute, and its parent is empty.
void PruebaTerminal::rutasComoSeEscriben_data()
{
    QTest::addColumn<QString>("escrita");
    QTest::addColumn<QString>("limpia");
    QTest::addColumn<QString>("padre");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("archivo") << u"/Familia/a.txt"_s << u"/Familia/a.txt"_s << u"/Familia"_s << u"a.txt"_s;
    QTest::newRow("con barra final") << u"/Familia/Fotos//"_s << u"/Familia/Fotos"_s << u"/Familia"_s << u"Fotos"_s;
    QTest::newRow("lugar") << u"/Familia"_s << u"/Familia"_s << u"/"_s << u"Familia"_s;
    QTest::newRow("raíz") << u"/"_s << u"/"_s << u"/"_s << QString();
    QTest::newRow("sin barra") << u"Familia"_s << u"Familia"_s << QString() << u"Familia"_s;
}

void PruebaTerminal::rutasComoSeEscriben()
{
    QFETCH(QString, escrita);
    // padre and nombre are given the cleaned path; they are not tested here on one that still ends
    // in slashes.
    const QString limpia = rutas::limpia(escrita);
    QTEST(limpia, "limpia");
    QTEST(rutas::padre(limpia), "padre");
    QTEST(rutas::nombre(limpia), "nombre");
}

// In JSON mode lines for people are dropped and one document goes to standard output. A failure
// after that document is told on the error stream only, because a second object would make the
// output unreadable as JSON; the parse below would then give an empty object.
void PruebaTerminal::unSoloDocumentoJson()
{
    FlujosDePrueba flujos;
    Terminal terminal(flujos.entrada(), flujos.salida(), flujos.errores());
    Salida salida(terminal, true);
    salida.linea(u"para personas"_s);
    salida.documento(QJsonObject{{u"subidas"_s, 1}});
    salida.fallo(u"sin_espacio"_s, u"No entra."_s, CodigoDeSalida::rechazado);
    QCOMPARE(QJsonDocument::fromJson(flujos.textoDeSalida().toUtf8()).object(), (QJsonObject{{u"subidas"_s, 1}}));
    QCOMPARE(flujos.textoDeErrores(), u"docs-cli: No entra.\n"_s);
}

void PruebaTerminal::elEjecutableSaleConSuCodigo_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("codigo");
    QTest::newRow("ayuda") << QStringList{u"--help"_s} << 0;
    QTest::newRow("versión") << QStringList{u"--version"_s} << 0;
    QTest::newRow("ayuda de una orden") << QStringList{u"put"_s, u"--help"_s} << 0;
    QTest::newRow("sin orden") << QStringList{} << 2;
    QTest::newRow("orden desconocida") << QStringList{u"rmdir"_s, u"/a"_s} << 2;
    QTest::newRow("faltan argumentos") << QStringList{u"mv"_s, u"/a"_s} << 2;
}

// Covers what correr cannot: that the code returned by the run really becomes the exit code of the
// process. DOCS_CLI is the path of the executable, supplied as a macro by the build.
void PruebaTerminal::elEjecutableSaleConSuCodigo()
{
    QFETCH(QStringList, argumentos);
    QProcess proceso;
    proceso.start(QStringLiteral(DOCS_CLI), argumentos);
    QVERIFY(proceso.waitForFinished(30000));
    // Checked before the code, since the exit code means nothing if the process crashed.
    QCOMPARE(proceso.exitStatus(), QProcess::NormalExit);
    QTEST(proceso.exitCode(), "codigo");
}

// Values that are easy to get wrong when JSON is written by hand: quotes, a backslash, a tab and a
// control character in a name, a size beyond 32 bits, milliseconds, a missing date and a year of
// five digits. The date before 1970 is -999 ms, where plain integer division by 1000 gives second
// 0 and not -1.
void PruebaTerminal::listadoEnJson_data()
{
    QTest::addColumn<QList<Entrada>>("entradas");
    QTest::newRow("vacía") << QList<Entrada>{};
    const auto fecha = [](const char *texto) { return Entrada::leerFecha(QString::fromLatin1(texto)); };
    QTest::newRow("de todo") << QList<Entrada>{
        Entrada(u"Fotos"_s, u"/a/Fotos"_s, true, 0, fecha("2024-05-01T10:00:00Z"), u"inode/directory"_s),
        Entrada(u"a \"b\" \\ c\td\u0001.txt"_s, u"/a/a \"b\""_s, false, 6000000000, fecha("2024-02-29T23:59:59.987Z"), u"text/plain"_s),
        Entrada(u"año ñandú 😀"_s, u"/a/año"_s, false, 12, std::nullopt, QString()),
        Entrada(u"viejo"_s, u"/a/viejo"_s, false, 1, fecha("1969-12-31T23:59:59.001Z"), QString()),
        Entrada(u"lejano"_s, u"/a/lejano"_s, false, 1, QDateTime(QDate(12000, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch(), QString()),
    };
}

// The listing written in pieces reads back as the document QJsonDocument writes.
void PruebaTerminal::listadoEnJson()
{
    QFETCH(QList<Entrada>, entradas);
    QByteArray escrito;
    int piezas = 0;
    // The piece is a view, so its bytes are copied here instead of keeping the view after the
    // call.
    ListadoEnJson::escribir(u"/a"_s, true, entradas, [&](QByteArrayView pieza) {
        escrito.append(pieza);
        ++piezas;
    });
    QJsonArray lista;
    for (const Entrada &entrada : entradas)
        lista.append(entrada.aJson());
    const QJsonObject esperado{{u"ruta"_s, u"/a"_s}, {u"escribible"_s, true}, {u"entradas"_s, lista}};
    QJsonParseError error;
    const QJsonDocument leido = QJsonDocument::fromJson(escrito, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(leido.object(), esperado);
    // Compares bytes and not just meaning, so indentation, escapes and key order must match as
    // well. QJsonObject keeps its keys sorted, which puts entradas before escribible and ruta.
    QCOMPARE(escrito, QJsonDocument(esperado).toJson(QJsonDocument::Indented));
    // Listings this small, the empty one included, arrive in a single call.
    QCOMPARE(piezas, 1);
}

// The version wins wherever it stands: --json does not turn it into an object, and a complete ls
// command beside it is not carried out.
void PruebaTerminal::laVersionSaleAntesQueNada_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::newRow("sola") << QStringList{u"--version"_s};
    QTest::newRow("con --json") << QStringList{u"--json"_s, u"--version"_s};
    QTest::newRow("con una orden") << QStringList{u"ls"_s, u"/a"_s, u"--version"_s};
}

// The executable answers the version before it makes anything, with the same line the whole
// road gives.
void PruebaTerminal::laVersionSaleAntesQueNada()
{
    QFETCH(QStringList, argumentos);
    QProcess proceso;
    proceso.start(QStringLiteral(DOCS_CLI), argumentos);
    QVERIFY(proceso.waitForFinished(30000));
    QCOMPARE(proceso.exitCode(), 0);
    const QString salida = QString::fromUtf8(proceso.readAllStandardOutput());
    // Anchored at both ends, so the version line must be the whole output.
    QVERIFY2(QRegularExpression(u"^docs-cli \\d+\\.\\d+\\.\\d+\n$"_s).match(salida).hasMatch(), qPrintable(salida));
    QVERIFY(proceso.readAllStandardError().isEmpty());

    FlujosDePrueba flujos;
    Terminal terminal(flujos.entrada(), flujos.salida(), flujos.errores());
    const QString antes = QCoreApplication::applicationVersion();
    // The test program has a version of its own, so it borrows the executable's for the
    // comparison. The name and its space take 9 characters; what follows, without the line end, is
    // the version.
    QCoreApplication::setApplicationVersion(salida.mid(9).trimmed());
    // The environment is empty, with neither store nor factory, so the answer has to come before
    // either would be used.
    QCOMPARE(QCoro::waitFor(ejecutarCli(argumentos, terminal, {})), 0);
    QCoreApplication::setApplicationVersion(antes);
    QCOMPARE(flujos.textoDeSalida(), salida);
}
