// The message tables of documents and household failures: each code in each language, and which
// failures fall to the general message.
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/pantallas/texto_de_error.h"
#include "docs_ondrel/pantallas/texto_de_error_de_casa.h"
#include "l10n/idiomas.h"
#include "red/error_nas.h"

#include <QTest>
#include <stdexcept>

// The two tables of failures carry a std::exception_ptr in a column, and QtTest moves column
// values through Qt's meta-type system.
Q_DECLARE_METATYPE(std::exception_ptr)

using namespace Qt::StringLiterals;

// Each test takes its rows from the slot of the same name ending in _data. documentos and casa
// send codes inside an ErrorDocs, in three languages; the other two send failures of mixed types,
// to check that the type counts as well as the code.
class PruebaMensajes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after every data row. The tests without an idioma column compare with
    // English texts and never install English themselves, so a row that ends in Spanish, as those
    // of documentosSinCodigo do, would spoil the next one without it.
    void cleanup() { idiomas::instalar(u"en"_s); }

    void documentos_data();
    void documentos();
    void documentosSinCodigo_data();
    void documentosSinCodigo();
    void casa_data();
    void casa();
    void casaSoloReconoceLaConexionDelNas_data();
    void casaSoloReconoceLaConexionDelNas();
};

namespace {

// The texts expected when a code or a failure has no message of its own.
const QString generalEn = u"That didn't work. Try again in a moment."_s;
const QString generalEs = u"No se pudo. Probá de nuevo en un rato."_s;
const QString generalPt = u"Não deu certo. Tente de novo em instantes."_s;

// Adds three rows for one code, with the values in the order idioma, codigo, texto, so the calling
// slot must have added those columns in that order. "clave_corta" gives the rows "clave_corta en",
// "clave_corta es" and "clave_corta pt"; an empty code gives names that hold just the language.
void filas(const char *codigo, const QString &en, const QString &es, const QString &pt)
{
    QTest::addRow("%s en", codigo) << u"en"_s << QString::fromLatin1(codigo) << en;
    QTest::addRow("%s es", codigo) << u"es"_s << QString::fromLatin1(codigo) << es;
    QTest::addRow("%s pt", codigo) << u"pt"_s << QString::fromLatin1(codigo) << pt;
}

} // namespace

void PruebaMensajes::documentos_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("texto");

    filas("no_permitido", u"You can't change this: it belongs to someone else or to the household."_s,
          u"No podés cambiar esto: es de otra persona o de la casa."_s,
          u"Você não pode mudar isto: é de outra pessoa ou da casa."_s);
    filas("no_existe", u"It's no longer there: someone moved or deleted it."_s,
          u"Ya no está: alguien lo movió o lo eliminó."_s, u"Não está mais lá: alguém moveu ou apagou."_s);
    filas("ya_existe", u"Something with that name already exists."_s, u"Ya hay algo con ese nombre."_s,
          u"Já existe algo com esse nome."_s);
    // The English text here has the curly apostrophe, while the rows above have the straight one.
    // The comparison is exact, so changing either kind in the messages breaks its row.
    filas("otro_disco", u"That folder is on another NAS drive and can’t be moved there. Copy it instead."_s,
          u"Esa carpeta está en otro disco del NAS: no se puede mover ahí. Copiala."_s,
          u"Essa pasta está em outro disco do NAS e não pode ser movida para lá. Copie-a."_s);
    filas("sin_espacio", u"It doesn’t fit on the NAS: it’s out of space or your account reached its limit."_s,
          u"No entra en el NAS: no queda lugar o tu cuenta llegó a su límite."_s,
          u"Não cabe no NAS: falta espaço ou sua conta chegou ao limite."_s);
    filas("ruta_invalida", u"That name won't work: no slashes, and it can't start with a dot."_s,
          u"Ese nombre no sirve: sin barras y sin empezar con un punto."_s,
          u"Esse nome não serve: sem barras e sem começar com ponto."_s);
    // A status turned into a code, a code without an entry and an empty code must all end in the
    // general message, never in a blank or in the code itself.
    filas("error_500", generalEn, generalEs, generalPt);
    filas("desfasado", generalEn, generalEs, generalPt);
    filas("", generalEn, generalEs, generalPt);
}

void PruebaMensajes::documentos()
{
    QFETCH(QString, idioma);
    QFETCH(QString, codigo);
    // The language goes in before the message is asked for, and a language that can't be installed
    // stops the row here instead of showing up as a wrong text.
    QVERIFY(idiomas::instalar(idioma));
    QTEST(textoDeError(ErrorDocs(codigo)), "texto");
    // The same code through the other overload, wrapped as a caught failure would be: both roads
    // must give the same text.
    QTEST(textoDeError(std::make_exception_ptr(ErrorDocs(codigo))), "texto");
}

void PruebaMensajes::documentosSinCodigo_data()
{
    QTest::addColumn<std::exception_ptr>("fallo");
    // The NAS's own codes are not the documents service's, even when they read the same.
    QTest::newRow("ErrorNas no_existe") << std::make_exception_ptr(ErrorNas(u"no_existe"_s, 404));
    QTest::newRow("ErrorNas sin_conexion") << std::make_exception_ptr(ErrorNas::sinConexion());
    // The exception's what() reads like a known code, but it must not be taken for one: only an
    // ErrorDocs carries codes here.
    QTest::newRow("otra excepción") << std::make_exception_ptr(std::runtime_error("no_permitido"));
    // An int can be thrown too and doesn't derive from std::exception, so catching that base class
    // alone would let it through.
    QTest::newRow("algo que no es excepción") << std::make_exception_ptr(42);
    // A null pointer holds no exception, and std::rethrow_exception must not be given one; the
    // general message is still expected.
    QTest::newRow("nada") << std::exception_ptr();
}

void PruebaMensajes::documentosSinCodigo()
{
    QFETCH(std::exception_ptr, fallo);
    // Counts on English being installed, which cleanup() sees to between rows.
    QCOMPARE(textoDeError(fallo), generalEn);
    // The same failure is asked for again after the change of language, so the text has to be
    // looked up at each call and not kept from the first.
    QVERIFY(idiomas::instalar(u"es"_s));
    QCOMPARE(textoDeError(fallo), generalEs);
}

void PruebaMensajes::casa_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("texto");

    filas("ultimo_administrador", u"Docs needs someone to manage it: first make someone else an administrator."_s,
          u"Docs necesita a alguien que administre: primero hacé administrador a otra persona."_s,
          u"O Docs precisa de alguém que administre: primeiro torne outra pessoa administradora."_s);
    // This text and some below have no full stop at the end; the comparison is exact, so the
    // punctuation is part of what is checked.
    filas("usuario_existe", u"Someone already uses that email"_s, u"Ya hay una persona con ese correo"_s,
          u"Já existe uma pessoa com esse e-mail"_s);
    filas("usuario_invalido", u"That email isn't valid"_s, u"Ese correo no sirve"_s, u"Esse e-mail não é válido"_s);
    // An empty email shares the message of an invalid one, so both rows must change together.
    filas("usuario_vacio", u"That email isn't valid"_s, u"Ese correo no sirve"_s, u"Esse e-mail não é válido"_s);
    filas("clave_corta", u"At least 8 characters"_s, u"Al menos 8 letras o números"_s, u"Pelo menos 8 caracteres"_s);
    filas("carpeta_encimada", u"It overlaps a household folder that's already there."_s,
          u"Se pisa con una carpeta de la casa que ya está."_s, u"Sobrepõe uma pasta da casa que já existe."_s);
    filas("espacio_ajeno", u"It's part of someone's space: it can't be added to the household."_s,
          u"Es parte del espacio de alguien: no se puede agregar a la casa."_s,
          u"Faz parte do espaço de alguém: não dá para adicionar à casa."_s);
    filas("clave_nas_incorrecta", u"The NAS doesn't recognize that username and password"_s,
          u"El NAS no reconoce ese usuario con esa contraseña"_s, u"O NAS não reconhece esse usuário com essa senha"_s);
    filas("cuenta_sin_carpeta",
          u"That user has no personal folder on the NAS. Turn on user home folders on the NAS and try again."_s,
          u"Ese usuario no tiene carpeta personal en el NAS. Activá las carpetas personales de los usuarios en el NAS y probá de nuevo."_s,
          u"Esse usuário não tem pasta pessoal no NAS. Ative as pastas pessoais dos usuários no NAS e tente de novo."_s);
    filas("espacio_encimado", u"That folder already belongs to someone else in Docs"_s,
          u"Esa carpeta ya es de otra persona de Docs"_s, u"Essa pasta já é de outra pessoa do Docs"_s);
    filas("cuenta_repetida",
          u"The NAS has two folders that could be yours. Ask whoever manages the NAS to keep just one."_s,
          u"En el NAS hay dos carpetas que podrían ser la tuya. Pedile a quien administra el NAS que deje una sola."_s,
          u"O NAS tem duas pastas que podem ser a sua. Peça a quem administra o NAS que deixe só uma."_s);
    filas("carpeta_reservada", u"That folder belongs to the NAS system and can't be added."_s,
          u"Esa carpeta es del sistema del NAS y no se puede sumar."_s,
          u"Essa pasta é do sistema do NAS e não pode ser adicionada."_s);
    filas("nas_sin_smb", u"Couldn't connect to the NAS. Check that file sharing (SMB) is turned on."_s,
          u"No se pudo conectar con el NAS. Fijate que tenga activado el uso compartido de archivos (SMB)."_s,
          u"Não foi possível conectar ao NAS. Verifique se o compartilhamento de arquivos (SMB) está ativado."_s);
    filas("demasiados_intentos", u"Too many attempts. Wait a few minutes and try again."_s,
          u"Demasiados intentos. Esperá unos minutos y probá de nuevo."_s,
          u"Tentativas demais. Espere alguns minutos e tente de novo."_s);
    // This code and the next read the same here as in the documents table; a new wording has to be
    // made in both tables.
    filas("no_existe", u"It's no longer there: someone moved or deleted it."_s,
          u"Ya no está: alguien lo movió o lo eliminó."_s, u"Não está mais lá: alguém moveu ou apagou."_s);
    filas("no_permitido", u"You can't change this: it belongs to someone else or to the household."_s,
          u"No podés cambiar esto: es de otra persona o de la casa."_s,
          u"Você não pode mudar isto: é de outra pessoa ou da casa."_s);
    // A second code for the same refusal: it gets the text of no_permitido.
    filas("sin_permiso", u"You can't change this: it belongs to someone else or to the household."_s,
          u"No podés cambiar esto: es de otra persona o de la casa."_s,
          u"Você não pode mudar isto: é de outra pessoa ou da casa."_s);
    // The documents table has a message of its own for ya_existe, but the household one doesn't:
    // here it falls to the general text.
    filas("ya_existe", generalEn, generalEs, generalPt);
    filas("error_409", generalEn, generalEs, generalPt);
    filas("", generalEn, generalEs, generalPt);
}

void PruebaMensajes::casa()
{
    QFETCH(QString, idioma);
    QFETCH(QString, codigo);
    QVERIFY(idiomas::instalar(idioma));
    QTEST(textoDeErrorDeCasa(ErrorDocs(codigo)), "texto");
    // As with the documents, the wrapped failure must give the same text as the bare one.
    QTEST(textoDeErrorDeCasa(std::make_exception_ptr(ErrorDocs(codigo))), "texto");
}

void PruebaMensajes::casaSoloReconoceLaConexionDelNas_data()
{
    QTest::addColumn<std::exception_ptr>("fallo");
    QTest::addColumn<QString>("texto");

    // English is enough for this table: its test installs no language and works with the one
    // cleanup() leaves.
    const QString sinConexion = u"Can't reach the NAS. Try again in a while."_s;
    QTest::newRow("ErrorNas sin_conexion") << std::make_exception_ptr(ErrorNas::sinConexion()) << sinConexion;
    // The code of the row above in the other type. Only the ErrorNas means that the NAS can't be
    // reached; an ErrorDocs with the same code gets the general message.
    QTest::newRow("ErrorDocs sin_conexion") << std::make_exception_ptr(ErrorDocs(u"sin_conexion"_s)) << generalEn;
    // The right type is not enough either: an ErrorNas with another code falls to the general
    // message.
    QTest::newRow("ErrorNas nas_cambio") << std::make_exception_ptr(ErrorNas::nasCambio()) << generalEn;
    // An ErrorNas with a household code is not read as one.
    QTest::newRow("ErrorNas ultimo_administrador")
        << std::make_exception_ptr(ErrorNas(u"ultimo_administrador"_s, 409)) << generalEn;
    // Text that matches the code inside an ordinary exception counts for nothing.
    QTest::newRow("otra excepción") << std::make_exception_ptr(std::logic_error("sin_conexion")) << generalEn;
    QTest::newRow("nada") << std::exception_ptr() << generalEn;
}

void PruebaMensajes::casaSoloReconoceLaConexionDelNas()
{
    QFETCH(std::exception_ptr, fallo);
    QTEST(textoDeErrorDeCasa(fallo), "texto");
}

// Only texts are compared, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(PruebaMensajes)
#include "prueba_mensajes.moc"
