// Windows itself: the credential store, access lists, the file system's names and its locks.
#include "docs_ondrel/api/poner_en_su_lugar.h"
#include "docs_ondrel/servicios/carpeta_temporal_privada.h"
#include "entrada/almacen_llavero.h"
#include "entrada/almacen_plataforma.h"
#include "entrada/error_almacen.h"
#include "nombre_local.h"
#include "nombres_locales.h"
#include "texto_visible.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

using namespace Qt::StringLiterals;

namespace {

// Keys of these tests live under their own service name, away from a real "Docs".
const QString servicio = u"Docs pruebas"_s;

// Text that takes `bytes` bytes in UTF-8, which is not its number of letters: 20000 with 'ñ', two
// bytes each, gives 10000 letters. The division rounds down, so `bytes` should be a multiple of
// the letter's size.
QString largo(qsizetype bytes, QChar letra = u'x')
{
    const qsizetype porLetra = QString(letra).toUtf8().size();
    return QString(bytes / porLetra, letra);
}

// A file that cannot be opened reads as empty, so callers compare against content that is not
// empty.
QByteArray leerTodo(const QString &ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// Replaces whatever the file held. The file closes on return, so no handle of ours is left to get
// in the way when a test then moves or replaces it.
bool escribir(const QString &ruta, const QByteArray &datos)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::WriteOnly) && archivo.write(datos) == datos.size();
}

// Whether this runs under Wine, which differs from Windows in a few checks below (each says how).
bool enWine()
{
    // Wine's ntdll exports this function and Windows' own does not.
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The SID of the user running this process, as text ("S-1-5-21-...").
QString usuarioActual()
{
    HANDLE ficha = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &ficha))
        return {};
    // The first call, without a buffer, is expected to fail: it is there to learn the size, which
    // varies with the length of the SID.
    DWORD largoUsuario = 0;
    ::GetTokenInformation(ficha, TokenUser, nullptr, 0, &largoUsuario);
    // The SID that TOKEN_USER points to lies in this same buffer, so the buffer has to outlive the
    // conversion to text.
    QByteArray datos(int(largoUsuario), 0);
    QString texto;
    if (::GetTokenInformation(ficha, TokenUser, datos.data(), largoUsuario, &largoUsuario)) {
        wchar_t *sid = nullptr;
        // Windows allocates the text, and it must be returned with LocalFree once copied into the
        // QString.
        if (::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(datos.data())->User.Sid, &sid)) {
            texto = QString::fromWCharArray(sid);
            ::LocalFree(sid);
        }
    }
    ::CloseHandle(ficha);
    // Empty if any step failed, which cannot match the SID read from an access list.
    return texto;
}

} // namespace

class PruebaWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void credencialTieneSuLimite();
    void valoresLargosEnPartes_data();
    void valoresLargosEnPartes();
    void carpetaTemporalSoloDelUsuario();
    void carpetaTemporalQueEsEnlaceSeRechaza();
    void nombresQueWindowsNoAcepta_data();
    void nombresQueWindowsNoAcepta();
    void nombresQueSoloDifierenEnMayusculas();
    void rutasSeVenComoSon_data();
    void rutasSeVenComoSon();
    void reemplazaConCualquierNombre_data();
    void reemplazaConCualquierNombre();
    void destinoAbiertoPorOtroQuedaComoEstaba();
};

// The store itself refuses a credential past 2,560 bytes: the reason for the pieces.
void PruebaWindows::credencialTieneSuLimite()
{
    // This store works directly on one credential, without splitting, so the limit shows. waitFor
    // runs the event loop until the coroutine ends and rethrows what it threw.
    AlmacenLlavero llavero(servicio);
    const QString clave = u"docs.prueba.limite"_s;
    QCoro::waitFor(llavero.escribir(clave, largo(2560)));
    QCOMPARE(QCoro::waitFor(llavero.leer(clave)), std::optional(largo(2560)));
    // Credentials outlive the process, so the entry is deleted before QSKIP leaves the function.
    if (enWine()) {
        QCoro::waitFor(llavero.borrar(clave));
        QSKIP("Wine's credential store takes credentials past 2,560 bytes; Windows' refuses them");
    }
    QVERIFY_THROWS_EXCEPTION(ErrorAlmacen, QCoro::waitFor(llavero.escribir(clave, largo(2561))));
    // A refused write must leave the earlier value whole, neither lost nor cut short.
    QCOMPARE(QCoro::waitFor(llavero.leer(clave)), std::optional(largo(2560)));
    QCoro::waitFor(llavero.borrar(clave));
}

void PruebaWindows::valoresLargosEnPartes_data()
{
    // The lengths surround the limit of one credential: well below, exactly 2560, one byte over,
    // and many pieces. The row of eñes has twice as many bytes as letters, so counting letters
    // instead of bytes would show.
    QTest::addColumn<QString>("valor");
    QTest::newRow("corto, con acentos") << u"uno ñ {\"a\": 1}"_s;
    QTest::newRow("justo una credencial") << largo(2560);
    QTest::newRow("un byte de más") << largo(2561);
    QTest::newRow("veinte mil bytes de eñes") << largo(20000, u'ñ');
    QTest::newRow("cien mil bytes") << largo(100000, u'z');
}

// The app's own store on Windows: values of any length go in and come back whole, and deleting
// leaves no piece behind.
void PruebaWindows::valoresLargosEnPartes()
{
    QFETCH(QString, valor);
    AlmacenPlataforma almacen(servicio);
    const QString clave = u"docs.prueba.partes"_s;
    QCoro::waitFor(almacen.escribir(clave, valor));
    QCOMPARE(QCoro::waitFor(almacen.leer(clave)), std::optional(valor));
    // A shorter value afterwards leaves no stale piece.
    QCoro::waitFor(almacen.escribir(clave, u"breve"_s));
    QCOMPARE(QCoro::waitFor(almacen.leer(clave)), std::optional(u"breve"_s));
    QCoro::waitFor(almacen.borrar(clave));
    QCOMPARE(QCoro::waitFor(almacen.leer(clave)), std::nullopt);
    // Looks under the platform store, at the raw credentials of the same service. Pieces are named
    // after the key, as in "docs.prueba.partes#a.0", in two sets, a and b. Asking for the first
    // two of each set reveals leftovers that the platform store itself would not report.
    AlmacenLlavero llavero(servicio);
    for (const QString &pieza : {u"#a.0"_s, u"#a.1"_s, u"#b.0"_s, u"#b.1"_s})
        QCOMPARE(QCoro::waitFor(llavero.leer(clave + pieza)), std::nullopt);
}

// The folder's access list is protected (nothing inherited) and names this user alone.
void PruebaWindows::carpetaTemporalSoloDelUsuario()
{
    QTemporaryDir base;
    // Neither "docs" nor "temp" exists yet, so asking for the path has to create both levels.
    const QString carpeta = base.filePath(u"docs/temp"_s);
    CarpetaTemporalPrivada privada(carpeta);
    QCOMPARE(privada.ruta(), carpeta);
    QVERIFY(QFileInfo(carpeta).isDir());
    QCOMPARE(privada.ruta(), carpeta); // a second time: the same folder, still fine
    if (enWine())
        QSKIP("Wine takes the access list it is given and reports its own default of three entries");

    // `lista` points inside `descriptor`, and the entry read further down points there too. Only
    // the descriptor is freed, and not before the SID has been copied out as text.
    PACL lista = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const std::wstring nativa = QDir::toNativeSeparators(carpeta).toStdWString();
    // This function returns its error code directly instead of leaving it for GetLastError.
    QCOMPARE(::GetNamedSecurityInfoW(nativa.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                     nullptr, &lista, nullptr, &descriptor),
             DWORD(ERROR_SUCCESS));
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor, &control, &revision);
    QVERIFY(control & SE_DACL_PROTECTED);
    // A null list would mean full access for everyone, the opposite of an empty one, so it is
    // ruled out before counting entries.
    QVERIFY(lista);
    QCOMPARE(lista->AceCount, WORD(1));
    void *entrada = nullptr;
    QVERIFY(::GetAce(lista, 0, &entrada));
    // Every kind of entry begins with the same header, so its type can be read through this cast.
    // The SID field is reached only after the type is confirmed.
    const auto *permitido = static_cast<ACCESS_ALLOWED_ACE *>(entrada);
    QCOMPARE(permitido->Header.AceType, BYTE(ACCESS_ALLOWED_ACE_TYPE));
    wchar_t *sid = nullptr;
    // The SID is stored inside the entry itself and SidStart is its first word, so the address of
    // that field is the SID.
    QVERIFY(::ConvertSidToStringSidW(PSID(&permitido->SidStart), &sid));
    const QString delPermiso = QString::fromWCharArray(sid);
    ::LocalFree(sid);
    ::LocalFree(descriptor);
    QCOMPARE(delPermiso, usuarioActual());
}

void PruebaWindows::carpetaTemporalQueEsEnlaceSeRechaza()
{
    QTemporaryDir base;
    const QString otra = base.filePath(u"otra"_s);
    QVERIFY(QDir().mkpath(otra));
    const QString enlace = base.filePath(u"temp"_s);
    // Without administrator rights, Windows allows this only in developer mode; elsewhere the test
    // is skipped instead of failing.
    if (!::CreateSymbolicLinkW(QDir::toNativeSeparators(enlace).toStdWString().c_str(),
                               QDir::toNativeSeparators(otra).toStdWString().c_str(),
                               SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        QSKIP("this system lets no unprivileged user create a link to a folder");
    if (enWine())
        QSKIP("Wine shows a link to a folder as a plain folder, without FILE_ATTRIBUTE_REPARSE_POINT");
    CarpetaTemporalPrivada privada(enlace);
    // The link leads to a real folder, so a plain "does it exist" check would accept it. The
    // refusal has to come from noticing the link itself.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, privada.ruta());
}

void PruebaWindows::nombresQueWindowsNoAcepta_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("local");
    // Device names are reserved in any case and with any extension, so an underscore goes in
    // front: "con.txt" becomes "_con.txt". "CONSOLA.txt" merely starts like one and stays as it
    // is.
    QTest::newRow("dispositivo") << u"CON"_s << u"_CON"_s;
    QTest::newRow("dispositivo con extensión") << u"con.txt"_s << u"_con.txt"_s;
    QTest::newRow("impresora") << u"LPT1.log"_s << u"_LPT1.log"_s;
    QTest::newRow("nul con blancos") << u"NUL .csv"_s << u"_NUL .csv"_s;
    QTest::newRow("punto al final") << u"acta."_s << u"acta_"_s;
    // Replacing the last character is enough: "nota. " becomes "nota._", which no longer ends in a
    // dot or a blank.
    QTest::newRow("blanco al final") << u"nota. "_s << u"nota._"_s;
    // One underscore for each forbidden character, so the colon and the backslash after C give
    // two.
    QTest::newRow("unidad y barras") << u"C:\\Users\\ana\\x.txt"_s << u"C__Users_ana_x.txt"_s;
    QTest::newRow("caracteres reservados") << u"a<b>c:d\"e|f?g*h.txt"_s << u"a_b_c_d_e_f_g_h.txt"_s;
    QTest::newRow("no es un dispositivo") << u"CONSOLA.txt"_s << u"CONSOLA.txt"_s;
    QTest::newRow("letras de otros alfabetos") << u"año 日本語 😀.txt"_s << u"año 日本語 😀.txt"_s;
}

// Each name becomes one Windows accepts as it is: the file made under it is found by that name.
void PruebaWindows::nombresQueWindowsNoAcepta()
{
    QFETCH(QString, nombre);
    QFETCH(QString, local);
    QCOMPARE(nombreLocal(nombre), local);

    QTemporaryDir carpeta;
    QVERIFY(escribir(carpeta.filePath(local), "datos"));
    // Windows drops a final dot or blank without an error, and opening by the same name would
    // still work. Listing the folder shows the name that was really stored.
    QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files), QStringList{local});
    QCOMPARE(leerTodo(carpeta.filePath(local)), QByteArray("datos"));
}

void PruebaWindows::nombresQueSoloDifierenEnMayusculas()
{
    // One object for the three calls, because it remembers the names it has given, compared
    // without regard to case. The third gets (3) because "informe (2).PDF" would clash with
    // "INFORME (2).pdf". Each keeps its own capitals.
    NombresLocales nombres;
    QCOMPARE(nombres.dar(u"Informe.pdf"_s), u"Informe.pdf"_s);
    QCOMPARE(nombres.dar(u"INFORME.pdf"_s), u"INFORME (2).pdf"_s);
    QCOMPARE(nombres.dar(u"informe.PDF"_s), u"informe (3).PDF"_s);
}

void PruebaWindows::rutasSeVenComoSon_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("visible");
    QTest::newRow("ruta") << u"Saved C:\\Users\\ana\\año 日本.bin"_s << u"Saved C:\\Users\\ana\\año 日本.bin"_s;
    // A backslash is doubled when another backslash or a digit follows. Of the two that open a
    // network path, the first is doubled and the second, before "n", is not, which makes three.
    QTest::newRow("red") << u"\\\\nas\\fotos"_s << u"\\\\\\nas\\fotos"_s;
    QTest::newRow("barra antes de cifras") << u"a\\012"_s << u"a\\\\012"_s;
    // A line break is written as its octal code, \012. That is why a literal backslash before
    // digits is doubled in the row above: the two texts stay distinguishable.
    QTest::newRow("control") << u"a\nb"_s << u"a\\012b"_s;
}

// docs-cli's lines show a Windows path with its single backslashes, and still cannot be forged.
void PruebaWindows::rutasSeVenComoSon()
{
    QFETCH(QString, texto);
    // QTEST compares with the "visible" column of the current row, so that column is not fetched
    // by hand.
    QTEST(textoVisible(texto), "visible");
}

void PruebaWindows::reemplazaConCualquierNombre_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::newRow("ascii") << u"informe.txt"_s;
    QTest::newRow("latino") << u"año ñandú.txt"_s;
    QTest::newRow("japonés") << u"日本語のメモ.txt"_s;
    // The emoji takes two UTF-16 units, a case that a conversion made character by character would
    // break.
    QTest::newRow("fuera del plano básico") << u"😀 fiesta.txt"_s;
}

void PruebaWindows::reemplazaConCualquierNombre()
{
    QFETCH(QString, nombre);
    QTemporaryDir carpeta;
    const QString destino = carpeta.filePath(nombre);
    // The partial file sits in the destination's own folder, so putting it in place is a move
    // within one volume.
    const QString parcial = carpeta.filePath(u".docs-1.parte"_s);
    QVERIFY(escribir(parcial, "nuevo"));
    ponerEnSuLugar(parcial, destino);
    QCOMPARE(leerTodo(destino), QByteArray("nuevo"));

    // Over a file that is there.
    QVERIFY(escribir(parcial, "más nuevo"));
    ponerEnSuLugar(parcial, destino);
    QCOMPARE(leerTodo(destino), QByteArray("más nuevo"));
    // The destination is alone in the folder: the partial file was moved, not copied, and no
    // backup of the old one remains.
    QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{nombre});
}

// A program that holds the file open (as an editor showing it does) keeps it: the replacement
// fails with a reason, the file is as it was, and the new bytes are still in the partial file.
void PruebaWindows::destinoAbiertoPorOtroQuedaComoEstaba()
{
    QTemporaryDir carpeta;
    const QString destino = carpeta.filePath(u"abierto.txt"_s);
    const QString parcial = carpeta.filePath(u".docs-2.parte"_s);
    QVERIFY(escribir(destino, "viejo"));
    QVERIFY(escribir(parcial, "nuevo"));
    // Reading and writing are shared but deleting is not. Without FILE_SHARE_DELETE, Windows
    // refuses to replace the file while this handle is open.
    const HANDLE otro = ::CreateFileW(QDir::toNativeSeparators(destino).toStdWString().c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(otro != INVALID_HANDLE_VALUE);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ponerEnSuLugar(parcial, destino));
    ::CloseHandle(otro);
    QCOMPARE(leerTodo(destino), QByteArray("viejo"));
    // Keeping the partial file is what allows a second try without fetching the data again.
    QCOMPARE(leerTodo(parcial), QByteArray("nuevo"));

    // Once it is closed, the replacement goes through.
    ponerEnSuLugar(parcial, destino);
    QCOMPARE(leerTodo(destino), QByteArray("nuevo"));
}

// No window is needed, but the coroutines need the event loop of the QCoreApplication this
// creates.
QTEST_GUILESS_MAIN(PruebaWindows)
#include "prueba_windows.moc"
