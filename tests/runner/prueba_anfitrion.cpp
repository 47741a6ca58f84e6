// The Windows host's decisions, with the registry's and the console's answers handed in.
#include "reglas_del_anfitrion.h"
#include "registro_del_esquema.h"

#include <QTest>

#include <map>
#include <utility>

namespace {

// The registry as a map from (key, value name) to text; it may refuse every writing.
class RegistroEnMemoria : public anfitrion::Registro
{
public:
    // The key is the registry key plus the value name, and an empty name stands for the key's
    // default value, as in the Windows registry.
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> valores;
    // Only writing is refused; leer still answers, so a test can look at what is stored after a
    // refusal.
    bool rehusa = false;
    // Counts the writings that went through. A refused one leaves it as it was.
    int escrituras = 0;

    // An absent value gives nullopt and a stored empty text gives an empty string. The two must
    // stay apart, because "URL Protocol" is stored with empty text and its mere presence is what
    // counts.
    std::optional<std::wstring> leer(const std::wstring &clave, const std::wstring &nombre) const override
    {
        const auto hay = valores.find({clave, nombre});
        return hay == valores.end() ? std::nullopt : std::optional(hay->second);
    }
    bool escribir(const std::wstring &clave, const std::wstring &nombre, const std::wstring &valor) override
    {
        if (rehusa)
            return false;
        ++escrituras;
        valores[{clave, nombre}] = valor;
        return true;
    }
};

// The path holds a space and an accented letter, so the command works out right only if the path
// is quoted and no character is lost between QString and std::wstring.
const QString programa = QStringLiteral("C:\\Users\\Ana María\\AppData\\Local\\Programs\\Docs\\Docs.exe");

} // namespace

using anfitrion::Consola;
using anfitrion::Flujo;

class PruebaAnfitrion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void consola_data();
    void consola();
    void flujos_data();
    void flujos();
    void barraDeTitulo_data();
    void barraDeTitulo();
    void esquema_data();
    void esquema();
    void programaDeLaOrden_data();
    void programaDeLaOrden();
};

// Being attached to the parent's console wins over the debugger: both rows with seAdjunto true
// expect delPadre. The debugger only matters without such a console, where it turns ninguna into
// propia.
void PruebaAnfitrion::consola_data()
{
    QTest::addColumn<bool>("seAdjunto");
    QTest::addColumn<bool>("conDepurador");
    QTest::addColumn<Consola>("esperada");

    QTest::newRow("desde una consola") << true << false << Consola::delPadre;
    QTest::newRow("desde una consola, con depurador") << true << true << Consola::delPadre;
    QTest::newRow("desde el Explorador") << false << false << Consola::ninguna;
    QTest::newRow("con depurador y sin consola") << false << true << Consola::propia;
}

void PruebaAnfitrion::consola()
{
    QFETCH(bool, seAdjunto);
    QFETCH(bool, conDepurador);
    QFETCH(Consola, esperada);

    QCOMPARE(anfitrion::consolaPara(seAdjunto, conDepurador), esperada);
}

// Two rules fill this table: a redirected stream is left alone whatever the console, so output
// sent to a file or a pipe still arrives there, and without a console nothing is reopened. The
// remaining pairs reopen the stream.
void PruebaAnfitrion::flujos_data()
{
    QTest::addColumn<Consola>("consola");
    QTest::addColumn<Flujo>("flujo");
    QTest::addColumn<bool>("reabrir");

    QTest::newRow("en la consola del padre") << Consola::delPadre << Flujo::consola << true;
    QTest::newRow("redirigido a un archivo o una tubería") << Consola::delPadre << Flujo::redirigido << false;
    QTest::newRow("sin destino, consola del padre") << Consola::delPadre << Flujo::sinDestino << true;
    QTest::newRow("consola propia") << Consola::propia << Flujo::sinDestino << true;
    QTest::newRow("consola propia, redirigido") << Consola::propia << Flujo::redirigido << false;
    QTest::newRow("sin consola") << Consola::ninguna << Flujo::sinDestino << false;
    QTest::newRow("sin consola, redirigido") << Consola::ninguna << Flujo::redirigido << false;
}

void PruebaAnfitrion::flujos()
{
    QFETCH(Consola, consola);
    QFETCH(Flujo, flujo);
    QFETCH(bool, reabrir);

    QCOMPARE(anfitrion::reabrirFlujo(consola, flujo), reabrir);
}

// 0 means dark, and the other numbers tried, 1 and the unexpected 2, mean light. A value that
// could not be read stays an empty optional, so the caller can tell "unknown" from "light".
void PruebaAnfitrion::barraDeTitulo_data()
{
    QTest::addColumn<std::optional<unsigned long>>("valor");
    QTest::addColumn<std::optional<bool>>("oscura");

    QTest::newRow("tema oscuro") << std::optional<unsigned long>(0) << std::optional(true);
    QTest::newRow("tema claro") << std::optional<unsigned long>(1) << std::optional(false);
    QTest::newRow("valor inesperado") << std::optional<unsigned long>(2) << std::optional(false);
    QTest::newRow("no se pudo leer") << std::optional<unsigned long>() << std::optional<bool>();
}

void PruebaAnfitrion::barraDeTitulo()
{
    QFETCH(std::optional<unsigned long>, valor);
    QFETCH(std::optional<bool>, oscura);

    QCOMPARE(anfitrion::barraOscura(valor), oscura);
}

void PruebaAnfitrion::esquema_data()
{
    // What the registry holds before the start (an empty command: nothing), and what it says after.
    QTest::addColumn<QString>("orden");
    // Whether the scheme's key already holds the "URL Protocol" value, which is seeded apart from
    // the command.
    QTest::addColumn<bool>("conProtocolo");
    QTest::addColumn<bool>("rehusa");
    QTest::addColumn<int>("esperado");
    QTest::addColumn<QString>("ordenDespues");

    // The command a registration must leave: the program's path in quotes, a blank, and "%1" in
    // its own quotes, where Windows puts the address being opened.
    const QString nuestra = u'"' + programa + QStringLiteral("\" \"%1\"");
    const int yaEstaba = int(anfitrion::Esquema::yaEstaba);
    const int escrito = int(anfitrion::Esquema::escrito);
    const int deOtro = int(anfitrion::Esquema::deOtroPrograma);
    QTest::newRow("never registered") << QString() << false << false << escrito << nuestra;
    QTest::newRow("this copy") << nuestra << true << false << yaEstaba << nuestra;
    // Windows paths ignore letter case, so the lower-case command counts as this copy. The text
    // expected afterwards is the lower-case one too: it is recognised, not rewritten.
    QTest::newRow("this copy, other letter case") << nuestra.toLower() << true << false << yaEstaba << nuestra.toLower();
    // A right command alone is not enough: without "URL Protocol" the registration is incomplete
    // and is written again.
    QTest::newRow("this copy, without URL Protocol") << nuestra << false << false << escrito << nuestra;
    // Another folder but the same file name, Docs.exe: it is taken for this program at an old
    // place, and its command is replaced.
    QTest::newRow("a moved copy") << QStringLiteral("\"D:\\Viejo\\Docs.exe\" \"%1\"") << true << false << escrito << nuestra;
    QTest::newRow("a moved copy, unquoted") << QStringLiteral("D:\\Viejo\\DOCS.EXE %1") << true << false << escrito << nuestra;
    QTest::newRow("another program") << QStringLiteral("\"C:\\Program Files\\Notas\\notas.exe\" \"%1\"") << true << false << deOtro
                                     << QStringLiteral("\"C:\\Program Files\\Notas\\notas.exe\" \"%1\"");
    // The last part of the path decides. Here that is otro.exe, so a search for "Docs.exe"
    // anywhere in the text would wrongly take over another program's registration.
    QTest::newRow("another program named like a folder") << QStringLiteral("\"C:\\Docs.exe\\otro.exe\" \"%1\"") << true << false
                                                         << deOtro << QStringLiteral("\"C:\\Docs.exe\\otro.exe\" \"%1\"");
    QTest::newRow("the registry refuses") << QString() << false << true << int(anfitrion::Esquema::noSePudo) << QString();
}

void PruebaAnfitrion::esquema()
{
    QFETCH(QString, orden);
    QFETCH(bool, conProtocolo);
    QFETCH(bool, rehusa);
    QFETCH(int, esperado);
    QFETCH(QString, ordenDespues);

    RegistroEnMemoria registro;
    // The seeds go straight into the map and not through escribir, so escrituras is still 0 when
    // registrarEsquema starts. An empty orden leaves the value absent instead of storing an empty
    // text.
    if (!orden.isEmpty())
        registro.valores[{anfitrion::claveDeLaOrden, L""}] = orden.toStdWString();
    if (conProtocolo)
        registro.valores[{anfitrion::claveDelEsquema, L"URL Protocol"}] = L"";
    // Set after the seeding and before the call, so it affects the writings of registrarEsquema
    // alone.
    registro.rehusa = rehusa;

    QCOMPARE(int(anfitrion::registrarEsquema(registro, programa.toStdWString())), esperado);
    // value_or turns an absent command into empty text, which is how the refusal row states that
    // nothing was stored.
    QCOMPARE(QString::fromStdWString(registro.leer(anfitrion::claveDeLaOrden, L"").value_or(L"")), ordenDespues);
    if (esperado == int(anfitrion::Esquema::escrito)) {
        QCOMPARE(registro.leer(anfitrion::claveDelEsquema, L"URL Protocol"), std::optional<std::wstring>(L""));
        QCOMPARE(registro.leer(anfitrion::claveDelEsquema, L""), std::optional<std::wstring>(L"URL:Docs"));
    } else if (!rehusa) {
        // When the scheme was already there or belongs to another program, nothing may be written.
        // The count is needed because writing the same text again would pass the comparison of the
        // command above.
        QCOMPARE(registro.escrituras, 0);
    }
}

// With an opening quote the program runs to the closing one, blanks included, or to the end if
// there is none. Without a quote it ends at the first blank after any leading ones, so
// "C:\A\Docs.exe %1" gives "C:\A\Docs.exe". Blank text gives an empty program.
void PruebaAnfitrion::programaDeLaOrden_data()
{
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QString>("programaEsperado");
    QTest::newRow("quoted") << QStringLiteral("\"C:\\A B\\Docs.exe\" \"%1\"") << QStringLiteral("C:\\A B\\Docs.exe");
    QTest::newRow("unquoted") << QStringLiteral("C:\\A\\Docs.exe %1") << QStringLiteral("C:\\A\\Docs.exe");
    QTest::newRow("leading blanks") << QStringLiteral("  C:\\A\\Docs.exe") << QStringLiteral("C:\\A\\Docs.exe");
    QTest::newRow("unterminated quote") << QStringLiteral("\"C:\\A\\Docs.exe") << QStringLiteral("C:\\A\\Docs.exe");
    QTest::newRow("blank") << QStringLiteral("   ") << QString();
}

void PruebaAnfitrion::programaDeLaOrden()
{
    QFETCH(QString, orden);
    QFETCH(QString, programaEsperado);
    QCOMPARE(QString::fromStdWString(anfitrion::programaDeLaOrden(orden.toStdWString())), programaEsperado);
}

// No window is made here, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(PruebaAnfitrion)
#include "prueba_anfitrion.moc"
