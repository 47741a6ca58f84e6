/*
 * Exercises the household part of the HTTP API from outside: people and roles, household folders,
 * the NAS folder browser and the link between a person and their own NAS space. A test signs in
 * through a Banco, sends requests with the token it got, and compares status, error code and JSON,
 * often reading the state back through a second endpoint or on disk. Tests that change something
 * build their own Banco, so no test depends on what another left behind. The browser test just
 * reads, and uses the one in m_banco.
 */
#include "prueba_casa.h"

#include "banco.h"

#include <QTest>

using namespace prueba;

// Both are defined here, after banco.h, because the class header only forward-declares Banco and
// destroying a unique_ptr<Banco> needs the complete type.
PruebaCasa::PruebaCasa() = default;
PruebaCasa::~PruebaCasa() = default;

void PruebaCasa::initTestCase()
{
    // Qt Test calls this once before the first test, so m_banco is set by the time any test or row
    // runs. A test that changes people, folders or spaces must not use it.
    m_banco = std::make_unique<Banco>();
}

void PruebaCasa::cleanupTestCase()
{
    m_banco.reset();
}

namespace {
// Body for adding a person. The defaults make a valid request from the address alone, so a row
// overrides just the field it is about.
QJsonObject nueva(const char *usuario, const char *clave = "clave-larga", const char *rol = "usuario")
{
    return {{"nombre", "Dora"}, {"usuario", usuario}, {"clave", clave}, {"rol", rol}};
}

// Looks the id up through the API, so acceso must belong to an administrator: for others the list
// is refused, the array is empty and the result is 0. The same 0 comes back for an address that
// isn't in the list.
int idDe(Banco &banco, const QString &acceso, const char *usuario)
{
    for (const QJsonValue &v : banco.pedir("GET", "/api/personas", {}, acceso).objeto().value("personas").toArray()) {
        if (v.toObject().value("usuario").toString() == QLatin1String(usuario))
            return v.toObject().value("id").toInt();
    }
    return 0;
}

// Finds a household folder by its displayed name, not its path. An empty object means there is
// none, which callers use to check that a folder is gone.
QJsonObject carpetaLlamada(Banco &banco, const QString &acceso, const QString &nombre)
{
    for (const QJsonValue &v : banco.pedir("GET", "/api/carpetas", {}, acceso).objeto().value("carpetas").toArray()) {
        if (v.toObject().value("nombre").toString() == nombre)
            return v.toObject();
    }
    return {};
}
} // namespace

// Each row is one request with its expected status and error code. Values are streamed in the
// order of the columns, and a success row has an empty error because the test compares that too.
void PruebaCasa::personas_data()
{
    QTest::addColumn<QString>("quien");
    QTest::addColumn<QString>("metodo");
    QTest::addColumn<QString>("camino"); // {beto}, {ana} stand for ids
    QTest::addColumn<QJsonObject>("cuerpo");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("lista") << "ana" << "GET" << "/api/personas" << QJsonObject() << 200 << "";
    QTest::newRow("lista, no administrador") << "beto" << "GET" << "/api/personas" << QJsonObject() << 403 << "no_permitido";
    QTest::newRow("agregar") << "ana" << "POST" << "/api/personas" << nueva("dora@casa.test") << 200 << "";
    QTest::newRow("agregar, no administrador") << "beto" << "POST" << "/api/personas" << nueva("dora@casa.test") << 403 << "no_permitido";
    // Upper case on purpose: the address must collide with Beto's even though it is spelled
    // differently.
    QTest::newRow("correo repetido") << "ana" << "POST" << "/api/personas" << nueva("BETO@casa.test") << 409 << "usuario_existe";
    QTest::newRow("correo malo") << "ana" << "POST" << "/api/personas" << nueva("dora") << 400 << "usuario_invalido";
    QTest::newRow("correo vacío") << "ana" << "POST" << "/api/personas" << nueva("") << 400 << "usuario_vacio";
    QTest::newRow("clave corta") << "ana" << "POST" << "/api/personas" << nueva("dora@casa.test", "corta") << 400 << "clave_corta";
    QTest::newRow("rol inventado") << "ana" << "POST" << "/api/personas" << nueva("dora@casa.test", "clave-larga", "jefa") << 400
                                   << "rol_invalido";
    QTest::newRow("cambiar rol") << "ana" << "PATCH" << "/api/personas/{beto}" << QJsonObject{{"rol", "administrador"}} << 200 << "";
    // Ana is the one administrator in the sample household, so neither demoting nor deleting her
    // may succeed; otherwise nobody could manage it.
    QTest::newRow("último administrador") << "ana" << "PATCH" << "/api/personas/{ana}" << QJsonObject{{"rol", "usuario"}} << 409
                                          << "ultimo_administrador";
    QTest::newRow("eliminar último administrador") << "ana" << "DELETE" << "/api/personas/{ana}" << QJsonObject() << 409
                                                   << "ultimo_administrador";
    QTest::newRow("eliminar") << "ana" << "DELETE" << "/api/personas/{beto}" << QJsonObject() << 200 << "";
    QTest::newRow("eliminar a nadie") << "ana" << "DELETE" << "/api/personas/9999" << QJsonObject() << 404 << "no_existe";
    // Three kinds of bad id, told apart: 9999 is well formed but unknown (404), this one exceeds
    // the 32-bit maximum of 2147483647 (400), and letters are not an id at all (404).
    QTest::newRow("id enorme") << "ana" << "DELETE" << "/api/personas/99999999999999" << QJsonObject() << 400 << "numero_invalido";
    QTest::newRow("id cero") << "ana" << "PATCH" << "/api/personas/0" << QJsonObject{{"rol", "usuario"}} << 400 << "numero_invalido";
    QTest::newRow("id no número") << "ana" << "DELETE" << "/api/personas/abc" << QJsonObject() << 404 << "no_existe";
    QTest::newRow("desconectar espacio de otro") << "ana" << "DELETE" << "/api/personas/{beto}/espacio" << QJsonObject() << 200 << "";
}

// Runs one row against a fresh Banco, since many rows add, change or delete people.
void PruebaCasa::personas()
{
    QFETCH(QString, quien);
    QFETCH(QString, metodo);
    QFETCH(QString, camino);
    QFETCH(QJsonObject, cuerpo);
    QFETCH(int, estado);
    QFETCH(QString, error);
    Banco banco;
    // Ana signs in whoever makes the request, because the ids below can only be looked up by an
    // administrator.
    const QString ana = banco.entrar(demo::usuarioAna, demo::claveAna);
    const QString acceso = quien == QLatin1String("ana") ? ana : banco.entrar(demo::usuarioBeto, demo::claveBeto);
    // Ids are resolved at run time, so the rows don't depend on the numbers the server hands out.
    // For example, with id 2 "/api/personas/{beto}/espacio" becomes "/api/personas/2/espacio".
    camino.replace("{beto}", QString::number(idDe(banco, ana, demo::usuarioBeto)));
    camino.replace("{ana}", QString::number(idDe(banco, ana, demo::usuarioAna)));
    // An empty cuerpo means a request with no body, as for GET and DELETE; anything else is sent
    // as JSON.
    const Respuesta r = cuerpo.isEmpty() ? banco.pedir(qPrintable(metodo), camino, {}, acceso)
                                         : banco.json(qPrintable(metodo), camino, cuerpo, acceso);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
    if (estado != 200)
        return;
    if (metodo == QLatin1String("GET")) {
        // Ana, Beto and Caro. The count changes if the sample household does.
        QCOMPARE(r.objeto().value("personas").toArray().size(), 3);
        const QJsonObject primera = r.objeto().value("personas").toArray().first().toObject();
        for (const char *miembro : {"id", "usuario", "nombre", "rol", "espacio"})
            QVERIFY2(primera.contains(miembro), miembro);
    } else if (metodo == QLatin1String("POST")) {
        QCOMPARE(r.objeto().value("usuario").toString(), QStringLiteral("dora@casa.test"));
        QVERIFY(r.objeto().value("id").toInt() > 0);
    } else if (metodo == QLatin1String("PATCH")) {
        QCOMPARE(r.objeto().value("rol").toString(), cuerpo.value("rol").toString());
    } else if (camino.endsWith(QLatin1String("/espacio"))) {
        // Signs in as the person affected to see the result from their side. isNull() is true for
        // a JSON null but not for an absent member, so "espacio" has to be present and null.
        const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
        QVERIFY(banco.pedir("GET", "/api/yo", {}, beto).objeto().value("espacio").isNull());
    }
}

// Adding a person has to give an account that works: the password chosen by the administrator
// signs in, and the session carries the role that was asked for.
void PruebaCasa::personaNuevaEntra()
{
    Banco banco;
    const QString ana = banco.entrar(demo::usuarioAna, demo::claveAna);
    QCOMPARE(banco.json("POST", "/api/personas", nueva("dora@casa.test", "clave-de-dora", "invitado"), ana).estado, 200);
    const QJsonObject sesion = banco.sesion("dora@casa.test", "clave-de-dora");
    QCOMPARE(sesion.value("persona").toObject().value("rol").toString(), QStringLiteral("invitado"));
}

void PruebaCasa::eliminarPersonaCierraSuSesion()
{
    Banco banco;
    const QString ana = banco.entrar(demo::usuarioAna, demo::claveAna);
    // The session is opened before the deletion, so the checks below are about tokens that were
    // valid until then. Both must stop working: the access token at once, and the renewal token
    // too, or it could be traded for a new one.
    const QJsonObject beto = banco.sesion(demo::usuarioBeto, demo::claveBeto);
    QCOMPARE(banco.pedir("DELETE", QStringLiteral("/api/personas/%1").arg(idDe(banco, ana, demo::usuarioBeto)), {}, ana).estado, 200);
    QCOMPARE(banco.pedir("GET", "/api/yo", {}, beto.value("acceso").toString()).estado, 401);
    QCOMPARE(banco.json("POST", "/api/sesion/renovar", {{"renovacion", beto.value("renovacion")}}).estado, 401);
    // Nothing is deleted from the NAS.
    QVERIFY(QFileInfo::exists(banco.enDisco("/homes/beto/Documentos/Apuntes.md")));
}

// PUT replaces the person's whole set of folders rather than adding to it. Caro starts with
// Familia alone, gains Fotos, and loses it again with an empty array.
void PruebaCasa::carpetasDePersona()
{
    Banco banco;
    const QString ana = banco.entrar(demo::usuarioAna, demo::claveAna);
    const int caro = idDe(banco, ana, demo::usuarioCaro);
    const QJsonObject fotos = carpetaLlamada(banco, ana, "Fotos");
    const QJsonObject familia = carpetaLlamada(banco, ana, "Familia");
    Respuesta r = banco.json("PUT", QStringLiteral("/api/personas/%1/carpetas").arg(caro),
                             {{"carpetas", QJsonArray{fotos.value("id"), familia.value("id")}}}, ana);
    QCOMPARE(r.estado, 200);
    QVERIFY(carpetaLlamada(banco, ana, "Fotos").value("personas").toArray().contains(caro));
    QVERIFY(!carpetaLlamada(banco, ana, "Familia").value("personas").toArray().contains(caro)); // whole household already

    const QString accesoCaro = banco.entrar(demo::usuarioCaro, demo::claveCaro);
    // Familia and Fotos. The token stays the same for the later check, so a change of folders must
    // take effect without signing in again.
    QCOMPARE(banco.pedir("GET", "/api/docs/lugares", {}, accesoCaro).lista().size(), 2);

    r = banco.json("PUT", QStringLiteral("/api/personas/%1/carpetas").arg(caro), {{"carpetas", QJsonArray()}}, ana);
    QCOMPARE(r.estado, 200);
    QCOMPARE(banco.pedir("GET", "/api/docs/lugares", {}, accesoCaro).lista().size(), 1);
    // A well-formed id that no folder has gives 404, while a negative one is refused as malformed
    // with 400.
    r = banco.json("PUT", QStringLiteral("/api/personas/%1/carpetas").arg(caro), {{"carpetas", QJsonArray{4242}}}, ana);
    QCOMPARE(r.estado, 404);
    r = banco.json("PUT", QStringLiteral("/api/personas/%1/carpetas").arg(caro), {{"carpetas", QJsonArray{-1}}}, ana);
    QCOMPARE(r.estado, 400);
}

// Paths are as seen from the NAS root. Refusals fall into three groups: a clash with a household
// folder (409), a path that may not be shared or is badly written (400), and a folder that isn't
// there (404).
void PruebaCasa::agregarCarpeta_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("bien") << "/Público" << 200 << "";
    QTest::newRow("subcarpeta libre") << "/Público/Películas" << 200 << "";
    // Overlap covers the same folder and also one inside it, as the next row shows; otherwise one
    // directory would be reachable through two household folders with different permissions.
    QTest::newRow("ya es de la casa") << "/Familia" << 409 << "carpeta_encimada";
    QTest::newRow("dentro de una de la casa") << "/Familia/Muchas notas" << 409 << "carpeta_encimada";
    QTest::newRow("personal") << "/homes/ana" << 400 << "espacio_ajeno";
    QTest::newRow("las personales") << "/homes" << 400 << "espacio_ajeno";
    QTest::newRow("del sistema") << "/@eaDir" << 400 << "carpeta_reservada";
    QTest::newRow("no existe") << "/Nada" << 404 << "no_existe";
    // A file is answered like a missing path, since only folders can be added.
    QTest::newRow("un archivo") << "/Público/Leeme.txt" << 404 << "no_existe";
    QTest::newRow("relativa") << "Público" << 400 << "ruta_invalida";
    QTest::newRow("la raíz") << "/" << 400 << "ruta_invalida";
    // Refused for containing "..", not resolved: resolving would lead to /homes and a different
    // error, espacio_ajeno.
    QTest::newRow("escapando") << "/Público/../homes" << 400 << "ruta_invalida";
}

void PruebaCasa::agregarCarpeta()
{
    QFETCH(QString, ruta);
    QFETCH(int, estado);
    QFETCH(QString, error);
    Banco banco;
    const QString ana = banco.entrar(demo::usuarioAna, demo::claveAna);
    const Respuesta r = banco.json("POST", "/api/carpetas", {{"ruta", ruta}}, ana);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
    if (estado != 200)
        return;
    const int id = r.objeto().value("id").toInt();
    QVERIFY(id > 0);
    // No name was sent, so the server takes the last part of the path: "/Público/Películas" must
    // be listed as "Películas".
    const QJsonObject guardada = carpetaLlamada(banco, ana, ruta.section(QLatin1Char('/'), -1));
    QCOMPARE(guardada.value("id").toInt(), id);
    QCOMPARE(guardada.value("ruta").toString(), ruta);
    // A new folder starts closed to the household. Comparing with QJsonValue(false), not toBool(),
    // also fails if the member is absent.
    QCOMPARE(guardada.value("para_todos"), QJsonValue(false));
    QCOMPARE(guardada.value("esta"), QJsonValue(true));
}

// Follows one folder through renaming, opening to everyone, refused changes and removal. The steps
// build on each other, so their order matters.
void PruebaCasa::cambiarYQuitarCarpeta()
{
    Banco banco;
    const QString ana = banco.entrar(demo::usuarioAna, demo::claveAna);
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    const QJsonObject fotos = carpetaLlamada(banco, ana, "Fotos");
    const QString camino = QStringLiteral("/api/carpetas/%1").arg(fotos.value("id").toInt());

    // PATCH touches just the members it is sent, and the name is stored without the surrounding
    // spaces.
    Respuesta r = banco.json("PATCH", camino, {{"nombre", " Fotos de todos "}}, ana);
    QCOMPARE(r.estado, 200);
    QCOMPARE(r.objeto().value("nombre").toString(), QStringLiteral("Fotos de todos"));
    QCOMPARE(r.objeto().value("personas"), fotos.value("personas")); // only the name changed
    QCOMPARE(r.objeto().value("para_todos"), QJsonValue(false));

    r = banco.json("PATCH", camino, {{"para_todos", true}}, ana);
    QCOMPARE(r.objeto().value("para_todos"), QJsonValue(true));
    QCOMPARE(r.objeto().value("personas"), fotos.value("personas"));
    r = banco.json("PATCH", camino, {{"personas", QJsonArray{4242}}}, ana);
    QCOMPARE(r.estado, 404);
    r = banco.json("PATCH", camino, {{"nombre", "a/b"}}, ana);
    QCOMPARE(r.error(), QStringLiteral("ruta_invalida"));
    // The text "sí" is not a boolean, and it counts as missing data rather than being converted.
    r = banco.json("PATCH", camino, {{"para_todos", "sí"}}, ana);
    QCOMPARE(r.error(), QStringLiteral("falta_dato"));
    QCOMPARE(banco.json("PATCH", camino, {{"nombre", "x"}}, beto).estado, 403);

    // The second DELETE finds nothing, so removal is not silently repeatable. The lookup after it
    // uses the new name because the later renames were refused.
    QCOMPARE(banco.pedir("DELETE", camino, {}, ana).estado, 200);
    QCOMPARE(banco.pedir("DELETE", camino, {}, ana).estado, 404);
    QVERIFY(carpetaLlamada(banco, ana, "Fotos de todos").isEmpty());
    QVERIFY(QFileInfo::exists(banco.enDisco("/Fotos/Playa.jpg"))); // the NAS keeps it
    // Beto's own space and Familia remain; Fotos was his third place.
    QCOMPARE(banco.pedir("GET", "/api/docs/lugares", {}, beto).lista().size(), 2);
}

// An expected entry such as "homes - cuentas sí" reads: no estado, motivo "cuentas", has
// subfolders. A dash stands for an empty value.
void PruebaCasa::explorar_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QStringList>("esperadas"); // "nombre estado motivo hijas"
    QTest::newRow("arriba") << "" << 200
        << QStringList{"#recycle - reservada no", "@eaDir - reservada no", "Familia mirada - sí", "Fotos mirada - no",
                       "homes - cuentas sí", "Público - - sí"};
    QTest::newRow("cuentas") << "/homes" << 200 << QStringList{"ana - personal no", "beto - personal sí", "caro - personal no"};
    // Inside a household folder the children are marked "adentro", as they can't be added again
    // without overlapping.
    QTest::newRow("dentro de una de la casa") << "/Familia" << 200 << QStringList{"Muchas notas adentro - no"};
    QTest::newRow("personal") << "/homes/beto" << 403 << QStringList{};
    QTest::newRow("no existe") << "/Nada" << 404 << QStringList{};
    QTest::newRow("mala") << "/Público/.." << 400 << QStringList{};
}

void PruebaCasa::explorar()
{
    QFETCH(QString, ruta);
    QFETCH(int, estado);
    QFETCH(QStringList, esperadas);
    Banco &banco = *m_banco;
    const QString ana = banco.entrar(demo::usuarioAna, demo::claveAna);
    // An empty ruta asks for the top level of the NAS.
    const Respuesta r = banco.pedir("GET", "/api/carpetas/explorar" + Banco::consulta({{"ruta", ruta}}), {}, ana);
    QCOMPARE(r.estado, estado);
    if (estado != 200)
        return;
    QStringList vistas;
    for (const QJsonValue &v : r.objeto().value("carpetas").toArray()) {
        const QJsonObject o = v.toObject();
        auto o_ = [](const QString &t) { return t.isEmpty() ? QStringLiteral("-") : t; };
        // This form of arg() fills the four places in one pass, so a "%1" inside a folder name
        // would not be replaced in turn.
        vistas.append(QStringLiteral("%1 %2 %3 %4").arg(o.value("nombre").toString(), o_(o.value("estado").toString()),
                                                        o_(o.value("motivo").toString()),
                                                        o.value("hijas").toBool() ? "sí" : "no"));
        // At the top the prefix is empty, giving "/Familia"; under "/homes" it gives "/homes/ana".
        QCOMPARE(o.value("ruta").toString(), (ruta.isEmpty() ? QString() : ruta) + "/" + o.value("nombre").toString());
    }
    // Comparing whole lists checks the order as well, and that reserved folders are shown with
    // their reason instead of being hidden.
    QCOMPARE(vistas, esperadas);
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    // Only an administrator may browse, even for paths that exist. Rows with an error status
    // return before this.
    QCOMPARE(banco.pedir("GET", "/api/carpetas/explorar" + Banco::consulta({{"ruta", ruta}}), {}, beto).estado, 403);
}

void PruebaCasa::conectarEspacio_data()
{
    QTest::addColumn<QString>("quien");
    QTest::addColumn<QString>("usuarioNas");
    QTest::addColumn<QString>("claveNas");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("error");
    QTest::newRow("bien") << "ana" << demo::usuarioNasAna << demo::claveNasAna << 200 << "";
    QTest::newRow("con espacios alrededor del usuario") << "ana" << " ana " << demo::claveNasAna << 200 << "";
    QTest::newRow("clave mala") << "ana" << demo::usuarioNasAna << "otra" << 400 << "clave_nas_incorrecta";
    // Same answer as for a wrong password, so the reply doesn't reveal which NAS accounts exist.
    QTest::newRow("usuario desconocido") << "ana" << "zoe" << "x" << 400 << "clave_nas_incorrecta";
    // The password is right, yet the space already belongs to Beto, and two people may not share
    // one.
    QTest::newRow("de otra persona") << "ana" << demo::usuarioNasBeto << demo::claveNasBeto << 409 << "espacio_encimado";
    QTest::newRow("invitada") << "caro" << demo::usuarioNasAna << demo::claveNasAna << 403 << "no_permitido";
    // Connecting one's own space again is not a clash with oneself.
    QTest::newRow("el mismo de nuevo") << "beto" << demo::usuarioNasBeto << demo::claveNasBeto << 200 << "";
}

void PruebaCasa::conectarEspacio()
{
    QFETCH(QString, quien);
    QFETCH(QString, usuarioNas);
    QFETCH(QString, claveNas);
    QFETCH(int, estado);
    QFETCH(QString, error);
    Banco banco;
    const QString acceso = quien == QLatin1String("ana")    ? banco.entrar(demo::usuarioAna, demo::claveAna)
                           : quien == QLatin1String("beto") ? banco.entrar(demo::usuarioBeto, demo::claveBeto)
                                                            : banco.entrar(demo::usuarioCaro, demo::claveCaro);
    const Respuesta r = banco.json("POST", "/api/mis-carpetas/conectar", {{"usuario", usuarioNas}, {"clave", claveNas}}, acceso);
    QCOMPARE(r.estado, estado);
    QCOMPARE(r.error(), error);
    if (estado != 200)
        return;
    // The test trims as the server is expected to, so " ana " must end up as "/homes/ana".
    const QString espacio = QStringLiteral("/homes/") + usuarioNas.trimmed();
    QCOMPARE(r.objeto().value("espacio").toString(), espacio);
    QCOMPARE(banco.pedir("GET", "/api/yo", {}, acceso).objeto().value("espacio").toString(), espacio);
    // One's own space comes first among the places, before the household folders.
    QCOMPARE(banco.pedir("GET", "/api/docs/lugares", {}, acceso).lista().first().toObject().value("ruta").toString(), espacio);
}

// Five wrong passwords use up the attempts. The sixth request carries the right one and must still
// get 429, which shows that the limit is checked before the password. A separate Banco keeps the
// count away from other tests.
void PruebaCasa::demasiadasClavesDelNas()
{
    Banco banco;
    const QString ana = banco.entrar(demo::usuarioAna, demo::claveAna);
    for (int i = 0; i < 5; ++i)
        banco.json("POST", "/api/mis-carpetas/conectar", {{"usuario", "ana"}, {"clave", "mala"}}, ana);
    const Respuesta r = banco.json("POST", "/api/mis-carpetas/conectar", {{"usuario", "ana"}, {"clave", demo::claveNasAna}}, ana);
    QCOMPARE(r.estado, 429);
    QCOMPARE(r.error(), QStringLiteral("demasiados_intentos"));
}

// Disconnecting removes access, not files: the space leaves the profile and the places, its path
// is refused to its former owner, and the documents stay on disk.
void PruebaCasa::desconectar()
{
    Banco banco;
    const QString beto = banco.entrar(demo::usuarioBeto, demo::claveBeto);
    QCOMPARE(banco.pedir("DELETE", "/api/mis-carpetas/conectar", {}, beto).estado, 200);
    QVERIFY(banco.pedir("GET", "/api/yo", {}, beto).objeto().value("espacio").isNull());
    const QJsonArray lugares = banco.pedir("GET", "/api/docs/lugares", {}, beto).lista();
    QCOMPARE(lugares.size(), 2);
    const Respuesta r = banco.pedir("GET", "/api/docs/carpeta" + Banco::consulta({{"ruta", "/homes/beto"}}), {}, beto);
    QCOMPARE(r.estado, 403);
    QVERIFY(QFileInfo::exists(banco.enDisco("/homes/beto/Documentos/Apuntes.md")));
}
