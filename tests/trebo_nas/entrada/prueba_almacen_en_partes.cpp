// Values longer than one credential holds, kept in pieces over a store with the Windows limit.
#include "entrada/almacen_en_partes.h"
#include "entrada/error_almacen.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// CRED_MAX_CREDENTIAL_BLOB_SIZE, which QtKeychain checks against the UTF-8 text.
constexpr int limite = 2560;

// A store that behaves like the Windows credential store seen through QtKeychain: it refuses a
// value longer than one credential holds; it can be told to fail one write; `alLeer` runs before
// each read, where another writer can step in.
class AlmacenConLimite : public AlmacenNas
{
public:
    QCoro::Task<std::optional<QString>> leer(QString clave) override
    {
        if (alLeer)
            alLeer(clave);
        co_return valores.contains(clave) ? std::optional(valores.value(clave)) : std::nullopt;
    }

    QCoro::Task<> escribir(QString clave, QString valor) override
    {
        ++escrituras;
        if (escrituras == fallarEnEscritura)
            throw ErrorAlmacen(clave, u"el almacén no escribió"_s);
        if (valor.toUtf8().size() > limite)
            throw ErrorAlmacen(clave, u"Credential size exceeds maximum size of 2560"_s);
        valores.insert(clave, valor);
        co_return;
    }

    QCoro::Task<> borrar(QString clave) override
    {
        valores.remove(clave);
        co_return;
    }

    QMap<QString, QString> valores;
    int escrituras = 0;
    int fallarEnEscritura = 0; // 1 = the next write, 0 = never
    std::function<void(const QString &)> alLeer;
};

// Whether the task failed with ErrorAlmacen. (QCoro::waitFor never returns from a task that throws.)
template<typename T>
QCoro::Task<bool> terminaConErrorAlmacen(QCoro::Task<T> tarea)
{
    bool fallo = false;
    try {
        co_await tarea;
    } catch (const ErrorAlmacen &) {
        fallo = true;
    }
    co_return fallo;
}

template<typename T>
bool fallaConErrorAlmacen(QCoro::Task<T> tarea)
{
    return QCoro::waitFor(terminaConErrorAlmacen(std::move(tarea)));
}

QString largo(int bytes, QChar relleno = u'x')
{
    return QString(bytes, relleno);
}

// The account list with many accounts, the value that outgrows one credential.
QString listaDeCuentas(int cuantas)
{
    QJsonArray lista;
    for (int i = 0; i < cuantas; ++i)
        lista.append(QJsonObject{{u"id"_s, QString::number(0x1000 + i, 16)},
                                 {u"servidor"_s, u"https://nas-%1.tail0123.ts.net:8091"_s.arg(i)},
                                 {u"persona"_s, i},
                                 {u"nombre"_s, u"Persona número %1 ñandú 🦆"_s.arg(i)},
                                 {u"usuario"_s, u"persona%1@casa.example"_s.arg(i)},
                                 {u"rol"_s, u"usuario"_s}});
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{u"activa"_s, u"1000"_s}, {u"lista"_s, lista}}).toJson(QJsonDocument::Compact));
}

} // namespace

class PruebaAlmacenEnPartes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void idaYVuelta_data();
    void idaYVuelta();
    void piezasSinPartirCaracteres();
    void valorQueEncogeNoDejaPiezas();
    void escrituraAMedias_data();
    void escrituraAMedias();
    void lecturaDuranteOtraEscritura();
    void piezasQueNoConcuerdanFallan();
    void borrarQuitaLasPiezas();
    void demasiadoGrandeSeRechaza();
};

void PruebaAlmacenEnPartes::idaYVuelta_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("entradas");

    QTest::newRow("vacío") << QString() << 1;
    QTest::newRow("corto") << u"un token"_s << 1;
    QTest::newRow("justo el límite") << largo(limite) << 1;
    QTest::newRow("un byte de más") << largo(limite + 1) << 3;
    QTest::newRow("límite en bytes, no en letras") << largo(limite / 2 + 1, u'ñ') << 3;
    QTest::newRow("parece un índice") << u"docs-partes/1 a 2 abc"_s << 2;
    QTest::newRow("muchas cuentas") << listaDeCuentas(40) << -1;
}

void PruebaAlmacenEnPartes::idaYVuelta()
{
    QFETCH(QString, valor);
    QFETCH(int, entradas);
    auto base = std::make_shared<AlmacenConLimite>();
    AlmacenEnPartes almacen(base, limite);

    QCoro::waitFor(almacen.escribir(u"docs.cuentas"_s, valor));
    QCOMPARE(QCoro::waitFor(almacen.leer(u"docs.cuentas"_s)), std::optional(valor));
    if (entradas > 0)
        QCOMPARE(base->valores.size(), entradas);
    for (const QString &guardado : std::as_const(base->valores))
        QVERIFY(guardado.toUtf8().size() <= limite);
}

void PruebaAlmacenEnPartes::piezasSinPartirCaracteres()
{
    // Four-byte characters (surrogate pairs) and two-byte ones, so no limit falls on a boundary.
    const QString valor = QString(u"a🦆ñ"_s).repeated(1000);
    for (int corte : {5, 7, 2560}) {
        const QStringList piezas = AlmacenEnPartes::trocear(valor, corte);
        QCOMPARE(piezas.join(QString()), valor);
        for (const QString &pieza : piezas) {
            QVERIFY(pieza.toUtf8().size() <= corte);
            QVERIFY(!pieza.back().isHighSurrogate());
            QVERIFY(!pieza.front().isLowSurrogate());
        }
    }
}

void PruebaAlmacenEnPartes::valorQueEncogeNoDejaPiezas()
{
    auto base = std::make_shared<AlmacenConLimite>();
    AlmacenEnPartes almacen(base, limite);
    const QString clave = u"docs.cuentas"_s;

    QCoro::waitFor(almacen.escribir(clave, largo(5 * limite)));
    QCOMPARE(base->valores.size(), 1 + 5);
    QCoro::waitFor(almacen.escribir(clave, largo(2 * limite, u'y')));
    QCOMPARE(base->valores.size(), 1 + 2);
    QCOMPARE(QCoro::waitFor(almacen.leer(clave)), std::optional(largo(2 * limite, u'y')));
    QCoro::waitFor(almacen.escribir(clave, u"{}"_s));
    QCOMPARE(base->valores.keys(), QStringList{clave});
    QCOMPARE(base->valores.value(clave), u"{}"_s);
}

void PruebaAlmacenEnPartes::escrituraAMedias_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<int>("falla");

    // The new value takes three pieces and the index: four writes, any of which may fail.
    for (int falla = 1; falla <= 4; ++falla) {
        QTest::addRow("corto antes, falla la escritura %d", falla) << u"{\"lista\":[]}"_s << falla;
        QTest::addRow("largo antes, falla la escritura %d", falla) << largo(4 * limite, u'v') << falla;
    }
}

void PruebaAlmacenEnPartes::escrituraAMedias()
{
    QFETCH(QString, antes);
    QFETCH(int, falla);
    auto base = std::make_shared<AlmacenConLimite>();
    AlmacenEnPartes almacen(base, limite);
    const QString clave = u"docs.cuentas"_s;
    QCoro::waitFor(almacen.escribir(clave, antes));
    const QMap<QString, QString> guardado = base->valores;

    base->escrituras = 0;
    base->fallarEnEscritura = falla;
    QVERIFY(fallaConErrorAlmacen(almacen.escribir(clave, largo(3 * limite, u'n'))));

    // The previous value is whole, and no piece of the new one is left behind.
    QCOMPARE(base->valores, guardado);
    QCOMPARE(QCoro::waitFor(almacen.leer(clave)), std::optional(antes));
}

void PruebaAlmacenEnPartes::lecturaDuranteOtraEscritura()
{
    auto base = std::make_shared<AlmacenConLimite>();
    AlmacenEnPartes almacen(base, limite);
    AlmacenEnPartes otro(base, limite);
    const QString clave = u"docs.cuentas"_s;
    const QString viejo = largo(3 * limite, u'v');
    const QString nuevo = largo(2 * limite + 7, u'n');
    QCoro::waitFor(almacen.escribir(clave, viejo));

    // Once the reader has the index and is at its first piece, another writer replaces the value.
    bool escrito = false;
    base->alLeer = [&](const QString &leyendo) {
        if (escrito || leyendo == clave)
            return;
        escrito = true;
        QCoro::waitFor(otro.escribir(clave, nuevo));
    };
    QCOMPARE(QCoro::waitFor(almacen.leer(clave)), std::optional(nuevo));
    QVERIFY(escrito);
    QCOMPARE(base->valores.size(), 1 + 3);
}

void PruebaAlmacenEnPartes::piezasQueNoConcuerdanFallan()
{
    auto base = std::make_shared<AlmacenConLimite>();
    AlmacenEnPartes almacen(base, limite);
    const QString clave = u"docs.cuentas"_s;
    QCoro::waitFor(almacen.escribir(clave, largo(2 * limite)));

    // A piece changed under the index: the read never gives a mixed value.
    base->valores.insert(clave + u"#a.1"_s, largo(limite, u'z'));
    QVERIFY(fallaConErrorAlmacen(almacen.leer(clave)));
    // A missing piece likewise.
    base->valores.remove(clave + u"#a.1"_s);
    QVERIFY(fallaConErrorAlmacen(almacen.leer(clave)));
}

void PruebaAlmacenEnPartes::borrarQuitaLasPiezas()
{
    auto base = std::make_shared<AlmacenConLimite>();
    AlmacenEnPartes almacen(base, limite);
    base->valores.insert(u"docs.aparato"_s, u"otra clave"_s);
    QCoro::waitFor(almacen.escribir(u"docs.cuentas"_s, listaDeCuentas(40)));

    QCoro::waitFor(almacen.borrar(u"docs.cuentas"_s));
    QCOMPARE(base->valores.keys(), QStringList{u"docs.aparato"_s});
    QCOMPARE(QCoro::waitFor(almacen.leer(u"docs.cuentas"_s)), std::nullopt);
    QCoro::waitFor(almacen.borrar(u"docs.cuentas"_s));
}

void PruebaAlmacenEnPartes::demasiadoGrandeSeRechaza()
{
    auto base = std::make_shared<AlmacenConLimite>();
    AlmacenEnPartes almacen(base, limite);
    QCoro::waitFor(almacen.escribir(u"docs.cuentas"_s, u"antes"_s));

    const QString enorme = largo((AlmacenEnPartes::maximoDePartes + 1) * limite);
    QVERIFY(fallaConErrorAlmacen(almacen.escribir(u"docs.cuentas"_s, enorme)));
    QCOMPARE(base->valores.keys(), QStringList{u"docs.cuentas"_s});
    QCOMPARE(QCoro::waitFor(almacen.leer(u"docs.cuentas"_s)), std::optional(u"antes"_s));
}

QTEST_GUILESS_MAIN(PruebaAlmacenEnPartes)
#include "prueba_almacen_en_partes.moc"
