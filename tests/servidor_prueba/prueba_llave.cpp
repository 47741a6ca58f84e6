/*
 * Walks through the passkey sign-in over HTTP. The /llave page is checked first; then /usar trades
 * a key and a challenge for a code, and /canjear trades that code plus the verifier for a session.
 * The helpers derive the challenge from the verifier as base64url(SHA-256(verifier)), which the
 * server has to reproduce. Each test uses a fresh Banco, because codes are spent by their first
 * exchange.
 */
#include "prueba_llave.h"

#include "banco.h"

#include <QCryptographicHash>
#include <QTest>

using namespace prueba;

namespace {
// Uses the URL alphabet and drops the "=" padding: 32 bytes give 43 characters instead of 44. A
// padded value would not match the S256 form.
QString base64url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Hashes the verifier's text, not the 32 bytes it was made from; hashing the raw bytes would give
// a different challenge.
QString retoDe(const QString &verificador)
{
    return base64url(QCryptographicHash::hash(verificador.toUtf8(), QCryptographicHash::Sha256));
}

const QString verificador = base64url(QByteArray(32, 'v')); // 43 characters
} // namespace

void PruebaLlave::pagina()
{
    Banco banco;
    Respuesta r = banco.pedir("GET", "/llave");
    QCOMPARE(r.estado, 200);
    QVERIFY(r.encabezado("Content-Type").startsWith(QStringLiteral("text/html")));
    QVERIFY(r.cuerpo.contains("/api/sesion/llave/usar"));
    // With no fault set, the page carries an empty object here.
    QVERIFY(r.cuerpo.contains("const automatica = {};"));

    // What the switches put into the page cannot close its script.
    banco.servidor().fallarLlave(QStringLiteral("</script><b>x"));
    r = banco.pedir("GET", "/llave");
    QVERIFY(!r.cuerpo.contains("</script><b>"));
    QVERIFY(r.cuerpo.contains("\\u003c/script>"));
    banco.servidor().limpiarFallas();
    banco.servidor().presentarLlave(QString::fromUtf8(demo::llaveAna));
    QVERIFY(banco.pedir("GET", "/llave").cuerpo.contains(demo::llaveAna));
}

// Rows whose first step fails carry 0 as the second status; canje returns before looking at it.
void PruebaLlave::canje_data()
{
    QTest::addColumn<QString>("llave");
    QTest::addColumn<QString>("reto");
    QTest::addColumn<QString>("verificadorEnviado");
    QTest::addColumn<int>("estadoUsar");
    QTest::addColumn<QString>("errorUsar");
    QTest::addColumn<int>("estadoCanje");
    QTest::addColumn<QString>("errorCanje");
    const QString ana = QString::fromUtf8(demo::llaveAna);
    QTest::newRow("bien") << ana << retoDe(verificador) << verificador << 200 << "" << 200 << "";
    QTest::newRow("otro verificador") << ana << retoDe(verificador) << base64url(QByteArray(32, 'w')) << 200 << ""
                                      << 400 << "verificador_incorrecto";
    // The challenge does match "abc", so the refusal is due to length alone: RFC 7636 asks for at
    // least 43 characters. The first step still gives 200, as it sees only the challenge.
    QTest::newRow("verificador corto") << ana << retoDe(QStringLiteral("abc")) << QStringLiteral("abc") << 200 << ""
                                       << 400 << "verificador_incorrecto";
    QTest::newRow("llave desconocida") << QStringLiteral("no-es-una-llave") << retoDe(verificador) << verificador << 400
                                       << "llave_desconocida" << 0 << "";
    QTest::newRow("reto malo") << ana << QStringLiteral("corto") << verificador << 400 << "reto_invalido" << 0 << "";
}

void PruebaLlave::canje()
{
    QFETCH(QString, llave);
    QFETCH(QString, reto);
    QFETCH(QString, verificadorEnviado);
    QFETCH(int, estadoUsar);
    QFETCH(QString, errorUsar);
    QFETCH(int, estadoCanje);
    QFETCH(QString, errorCanje);
    Banco banco;
    const Respuesta usar = banco.json("POST", "/api/sesion/llave/usar", {{"llave", llave}, {"reto", reto}, {"accion", "entrar"}});
    QCOMPARE(usar.estado, estadoUsar);
    QCOMPARE(usar.error(), errorUsar);
    if (estadoUsar != 200)
        return;
    const Respuesta canje = banco.json("POST", "/api/sesion/llave/canjear",
                                       {{"codigo", usar.objeto().value("codigo")}, {"verificador", verificadorEnviado}});
    QCOMPARE(canje.estado, estadoCanje);
    QCOMPARE(canje.error(), errorCanje);
    if (estadoCanje == 200) {
        // No user name was sent in either step, so the account comes from the key alone.
        QCOMPARE(canje.objeto().value("persona").toObject().value("usuario").toString(), QString::fromUtf8(demo::usuarioAna));
        QCOMPARE(canje.objeto().value("nas").toString(), QStringLiteral("nas-demo"));
        QVERIFY(!canje.objeto().value("renovacion").toString().isEmpty());
    }
}

void PruebaLlave::codigoDeUnSoloUso()
{
    Banco banco;
    const QString codigo = banco.json("POST", "/api/sesion/llave/usar",
                                      {{"llave", demo::llaveAna}, {"reto", retoDe(verificador)}})
                               .objeto().value("codigo").toString();
    QVERIFY(!codigo.isEmpty());
    // A wrong verifier spends the code: guessing is not possible.
    QCOMPARE(banco.json("POST", "/api/sesion/llave/canjear", {{"codigo", codigo}, {"verificador", base64url(QByteArray(32, 'x'))}})
                 .estado, 400);
    // This is the right verifier for the challenge, yet it gets codigo_invalido and not
    // verificador_incorrecto: the code no longer exists after the failed attempt.
    const Respuesta r = banco.json("POST", "/api/sesion/llave/canjear", {{"codigo", codigo}, {"verificador", verificador}});
    QCOMPARE(r.estado, 400);
    QCOMPARE(r.error(), QStringLiteral("codigo_invalido"));
}

void PruebaLlave::llaveNueva()
{
    Banco banco;
    // An account that does not exist gets no key, reported as an empty string.
    QVERIFY(banco.servidor().registrarLlave(QStringLiteral("nadie@casa.test")).isEmpty());
    const Respuesta r = banco.json("POST", "/_prueba/llave-nueva", {{"usuario", demo::usuarioBeto}});
    QCOMPARE(r.estado, 200);
    const QString secreto = r.objeto().value("llave").toString();
    const QString codigo = banco.json("POST", "/api/sesion/llave/usar", {{"llave", secreto}, {"reto", retoDe(verificador)}})
                               .objeto().value("codigo").toString();
    const Respuesta canje = banco.json("POST", "/api/sesion/llave/canjear", {{"codigo", codigo}, {"verificador", verificador}});
    // Beto and not Ana, whose key is part of the demo: the new key is bound to the account it was
    // requested for.
    QCOMPARE(canje.objeto().value("persona").toObject().value("usuario").toString(), QString::fromUtf8(demo::usuarioBeto));
}
