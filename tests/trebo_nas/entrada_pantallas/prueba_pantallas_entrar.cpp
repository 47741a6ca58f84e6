// The sign-in screens load offscreen at a phone size and a wide size, with a real session over the
// test server or with made-up models, and show what their state says, without a QML warning.

#include "mundo.h"

#include "entrada/direcciones_de_entrada.h"
#include "entrada/pantallas/modelo_de_cuentas.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

const QString ana = QString::fromLatin1(prueba::demo::usuarioAna);
const QString claveAna = QString::fromLatin1(prueba::demo::claveAna);

// The widths sit on both sides of the 1024 that the tests branch on: at 390 the form waits behind
// the sheet, at 1280 it is on the page from the start.
QList<QSize> tamanos()
{
    return {QSize(390, 844), QSize(1280, 800)};
}

// A window with one scene of QML made from `codigo`, given `propiedades`.
class Escena
{
public:
    // Builds everything at once, so a scene that exists is complete. QML that does not compile, or
    // whose root is not a QQuickItem, ends the whole run through qFatal, because a constructor
    // cannot fail a single test. `propiedades` goes in during creation, before the bindings first
    // settle, so the screen never starts without its session.
    Escena(QQmlEngine &motor, const QByteArray &codigo, const QSize &tamano, const QVariantMap &propiedades = {})
    {
        m_ventana.resize(tamano);
        QQmlComponent componente(&motor);
        // No file is read from this URL. It is the name the inline QML carries in its warnings,
        // and its qrc:/ prefix is what the pattern set in initTestCase looks for.
        componente.setData(codigo, QUrl(QStringLiteral("qrc:/prueba/Escena.qml")));
        if (componente.isError())
            qFatal("%s", qPrintable(componente.errorString()));
        // The created object has no owner, so the unique_ptr takes it. The parent item set below
        // is only the visual parent and does not delete it.
        m_raiz.reset(qobject_cast<QQuickItem *>(componente.createWithInitialProperties(propiedades)));
        if (!m_raiz)
            qFatal("%s", qPrintable(componente.errorString()));
        // Hanging the root from contentItem is what gets it drawn, and it also puts it in the tree
        // that buscar and muestra walk.
        m_raiz->setParentItem(m_ventana.contentItem());
        // A window does not resize the items inside it, so the root gets the size by hand. Without
        // this, layouts that depend on the width would not see the phone or the wide case.
        m_raiz->setSize(tamano);
        m_ventana.show();
    }

    QQuickItem *raiz() const { return m_raiz.get(); }

    // On the phone door the form lives in the sheet: open it.
    void abrirLaHoja()
    {
        // This walks the QObject tree, not the visual one, so the frame is found wherever it is
        // shown.
        const auto hijos = m_raiz->findChildren<QQuickItem *>();
        for (QQuickItem *hijo : hijos) {
            // Types defined in QML get a generated suffix after their name in className(), so only
            // the start can be compared.
            if (QByteArray(hijo->metaObject()->className()).startsWith("MarcoDeEntrada")) {
                QMetaObject::invokeMethod(hijo, "abrirHoja");
                return;
            }
        }
        qFatal("no sign-in frame");
    }
    QQuickWindow &ventana() { return m_ventana; }

    // The visible item with that objectName, or one showing exactly that text.
    QQuickItem *buscar(const QString &nombre) const { return buscarEn(m_ventana.contentItem(), nombre); }
    bool muestra(const QString &texto) const { return buscarTexto(m_ventana.contentItem(), texto); }

private:
    // Depth first, in childItems order, and the first match wins. A hidden item with the right
    // name does not end the search, which goes on through its children. Opacity is not looked at
    // here, unlike in buscarTexto, so a fully faded item still counts as found.
    static QQuickItem *buscarEn(QQuickItem *item, const QString &nombre)
    {
        if (item->objectName() == nombre && item->isVisible())
            return item;
        for (QQuickItem *hijo : item->childItems())
            if (QQuickItem *hallado = buscarEn(hijo, nombre))
                return hallado;
        return nullptr;
    }

    // opacity() gives only the item's own value, not the one inherited from its parents, so the
    // whole chain up to the root has to be checked. Only exactly 0 hides: a text halfway through a
    // fade already counts as shown.
    static bool visibleDeVerdad(QQuickItem *item)
    {
        for (; item; item = item->parentItem())
            if (!item->isVisible() || item->opacity() == 0)
                return false;
        return true;
    }

    static bool buscarTexto(QQuickItem *item, const QString &texto)
    {
        // Any item with a `text` property can match, not just labels. The comparison is exact, so
        // "Change" is not satisfied by a longer text that contains it. An item without the
        // property reads as an empty string, so ask only for non-empty texts.
        if (item->property("text").toString() == texto && visibleDeVerdad(item))
            return true;
        const auto hijos = item->childItems();
        return std::any_of(hijos.begin(), hijos.end(), [&](QQuickItem *hijo) { return buscarTexto(hijo, texto); });
    }

    // Members are destroyed in reverse order: the root item goes first, while the window it hangs
    // from still exists. Keep the window declared before it.
    QQuickWindow m_ventana;
    std::unique_ptr<QQuickItem> m_raiz;
};

// The session is not named here: each test passes its own as an initial property, so one text
// serves them all.
const QByteArray pantallaEntrar = R"(
import QtQuick
import TreboNas.Entrada
PantallaEntrarNas {
    nombreApp: "Docs"
}
)";

} // namespace

// Where a test has a Mundo, it is declared before the Escena, so the scene is destroyed first and
// never outlives the session it shows. Checks that follow a change mostly use QTRY_VERIFY, since
// the screen may need a few turns of the event loop; a plain QVERIFY for something absent comes
// after a wait has shown that the new state arrived.
class PruebaPantallasEntrar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_motor.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // QML warnings begin with the URL of their file, so this picks those from the screens and
        // from the inline scenes, and leaves other warnings alone.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/")));
    }

    void laPantallaConElNasEncontrado_data()
    {
        QTest::addColumn<QSize>("tamano");
        // One row per size, named like 390x844. The other tests that run at both sizes call this
        // slot from their own _data slot.
        for (const QSize &tamano : tamanos())
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(tamano.width()).arg(tamano.height()))) << tamano;
    }

    void laPantallaConElNasEncontrado()
    {
        QFETCH(QSize, tamano);
        Mundo mundo;
        // Done before arrancar, so that the session starts with a server it knows and an address
        // ends up chosen. laDireccionEscrita leaves this step out to reach the other state.
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        Escena escena(m_motor, pantallaEntrar, tamano, {{QStringLiteral("sesion"), QVariant::fromValue(&mundo.sesion())}});
        QVERIFY(QTest::qWaitForWindowExposed(&escena.ventana()));
        // This is the very object the screen is bound to, so the test can wait on it and drive it
        // without typing into fields.
        auto *estado = escena.raiz()->property("estado").value<EstadoEntrarNas *>();
        QVERIFY(estado);
        ESPERAR(estado->direcciones()->elegida().has_value());
        // Under 1024 the cover comes first. Its button must be there and the form must not, which
        // shows that the form really was closed before the sheet is opened.
        if (tamano.width() < 1024) {
            QTRY_VERIFY(escena.muestra(QStringLiteral("Sign in with my email")));
            QVERIFY(!escena.muestra(QStringLiteral("Welcome back")));
            escena.abrirLaHoja();
        }
        QTRY_VERIFY(escena.muestra(QStringLiteral("Home NAS · At home")));
        QTRY_VERIFY(escena.muestra(QStringLiteral("Welcome back")));
        QTRY_VERIFY(escena.muestra(QStringLiteral("Change")));
        // The narrow sheet uses a shorter label, so the expected text depends on the width.
        QTRY_VERIFY(escena.muestra(tamano.width() < 1024 ? QStringLiteral("Use a passkey")
                                                         : QStringLiteral("Sign in with a passkey")));
        // The name field belongs to creating an account; elPrimerAdministrador checks the
        // opposite.
        QVERIFY(!escena.muestra(QStringLiteral("Name")));

        // A wrong password: the line under the form says so.
        estado->ponerCorreo(ana);
        estado->ponerClave(QStringLiteral("no-es-esta"));
        esperarTarea(estado->entrarAhora());
        // The apostrophe is the curly one, and the comparison is exact: a straight one in either
        // place would make this wait run out.
        QTRY_VERIFY(escena.muestra(QStringLiteral("The email or password doesn’t match.")));
    }

    void elPrimerAdministrador_data() { laPantallaConElNasEncontrado_data(); }

    void elPrimerAdministrador()
    {
        QFETCH(QSize, tamano);
        Mundo::Opciones opciones;
        // With no demo accounts on the server, the state reports primera() and the screen offers
        // to create an account instead of signing in.
        opciones.demo = false;
        Mundo mundo(opciones);
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        Escena escena(m_motor, pantallaEntrar, tamano, {{QStringLiteral("sesion"), QVariant::fromValue(&mundo.sesion())}});
        auto *estado = escena.raiz()->property("estado").value<EstadoEntrarNas *>();
        ESPERAR(estado->primera());
        // The cover's main button creates the account.
        QTRY_VERIFY(escena.muestra(QStringLiteral("Create account")));
        if (tamano.width() < 1024)
            escena.abrirLaHoja();
        QTRY_VERIFY(escena.muestra(QStringLiteral("Let's get started")));
        QTRY_VERIFY(escena.muestra(QStringLiteral("Name")));
        QTRY_VERIFY(escena.muestra(QStringLiteral("Add everyone else later, from Settings.")));
        // Both labels are checked because each size has its own: at 390 the long one would be
        // absent anyway, and at 1280 the short one.
        QVERIFY(!escena.muestra(QStringLiteral("Sign in with a passkey")));
        QVERIFY(!escena.muestra(QStringLiteral("Use a passkey")));
    }

    void laDireccionEscrita_data() { laPantallaConElNasEncontrado_data(); }

    void laDireccionEscrita()
    {
        QFETCH(QSize, tamano);
        Mundo mundo;
        mundo.arrancar();
        Escena escena(m_motor, pantallaEntrar, tamano, {{QStringLiteral("sesion"), QVariant::fromValue(&mundo.sesion())}});
        auto *estado = escena.raiz()->property("estado").value<EstadoEntrarNas *>();
        // With no remembered server the session starts by searching. What the form offers is
        // checked only once that search has ended.
        ESPERAR(!estado->direcciones()->buscando());
        if (tamano.width() < 1024)
            escena.abrirLaHoja();
        QTRY_VERIFY(escena.muestra(QStringLiteral("Search Again")));
        // "Change" goes with an address already chosen, as in laPantallaConElNasEncontrado.
        QVERIFY(!escena.muestra(QStringLiteral("Change")));
    }

    void laPuertaSigueALaSesion()
    {
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        // The logo's own `lado` is 10, so the width of 72 checked below can only come from Puerta
        // setting it.
        const QByteArray codigo = R"(
import QtQuick
import TreboNas.Entrada
Puerta {
    logo: Component { Rectangle { objectName: "logo"; property real lado: 10; width: lado; height: lado } }
    adentro: Component { Rectangle { objectName: "adentro"; color: "white" } }
}
)";
        // The scene is made before arrancar on purpose: afterwards the starting state could
        // already be gone.
        Escena escena(m_motor, codigo, QSize(1280, 800), {{QStringLiteral("sesion"), QVariant::fromValue(&mundo.sesion())}});
        // Starting: the splash with the logo at 72.
        QQuickItem *logo = escena.buscar(QStringLiteral("logo"));
        QVERIFY(logo);
        QCOMPARE(logo->width(), 72.0);

        mundo.arrancar();
        QTRY_VERIFY(!escena.buscar(QStringLiteral("logo")));
        QTRY_VERIFY(escena.muestra(QStringLiteral("Welcome back")));

        mundo.entrar(ana, claveAna);
        QTRY_VERIFY(escena.buscar(QStringLiteral("adentro")));
        QVERIFY(!escena.muestra(QStringLiteral("Welcome back")));

        // Still signed in, but the sign-in screen now covers the app. buscar skips hidden items,
        // so this says nothing about whether the app was destroyed; the next test looks at that.
        mundo.sesion().agregarCuenta();
        QTRY_VERIFY(escena.muestra(QStringLiteral("Add Account")));
        QVERIFY(!escena.buscar(QStringLiteral("adentro")));
    }

    // The signed-in app belongs to one account: adding an account and going back finds the same
    // one, signing in to another account makes a new one, and so does switching back.
    void laPuertaHaceUnAdentroPorCuenta()
    {
        Mundo mundo;
        mundo.arrancar();
        const QByteArray codigo = R"(
import QtQuick
import TreboNas.Entrada
Puerta {
    adentro: Component { Rectangle { objectName: "adentro"; color: "white" } }
}
)";
        Escena escena(m_motor, codigo, QSize(1280, 800), {{QStringLiteral("sesion"), QVariant::fromValue(&mundo.sesion())}});
        mundo.entrar(ana, claveAna);
        QTRY_VERIFY(escena.buscar(QStringLiteral("adentro")));
        // A QPointer turns null when its object is destroyed, which tells an app that is merely
        // hidden from one that is gone.
        const QPointer<QQuickItem> deAna = escena.buscar(QStringLiteral("adentro"));
        const QString claveDeAna = mundo.sesion().claveDeCuenta();
        QVERIFY(!claveDeAna.isEmpty());

        // "Add Account", then back: the same signed-in app, never rebuilt.
        mundo.sesion().agregarCuenta();
        QTRY_VERIFY(escena.muestra(QStringLiteral("Add Account")));
        QVERIFY(!escena.buscar(QStringLiteral("adentro")));
        esperarTarea(mundo.sesion().volver());
        QTRY_VERIFY(escena.buscar(QStringLiteral("adentro")));
        QCOMPARE(escena.buscar(QStringLiteral("adentro")), deAna.data());

        // Another account: a new signed-in app, and nothing left of the first.
        mundo.sesion().agregarCuenta();
        mundo.entrar(QString::fromLatin1(prueba::demo::usuarioBeto), QString::fromLatin1(prueba::demo::claveBeto));
        QTRY_VERIFY(escena.buscar(QStringLiteral("adentro")));
        // Destruction may come later than the sign-in, so it is waited for. It also ensures that
        // `deBeto`, taken just below, cannot be Ana's item.
        QTRY_VERIFY(deAna.isNull());
        QVERIFY(mundo.sesion().claveDeCuenta() != claveDeAna);
        const QPointer<QQuickItem> deBeto = escena.buscar(QStringLiteral("adentro"));

        // Switching back to the first account makes its app anew as well.
        const auto cuentas = mundo.sesion().cuentas()->lista();
        const auto laDeAna = std::find_if(cuentas.begin(), cuentas.end(),
                                          [&](const CuentaNas &cuenta) { return cuenta.id() == claveDeAna; });
        QVERIFY(laDeAna != cuentas.end());
        esperarTarea(mundo.sesion().cambiarA(*laDeAna));
        QCOMPARE(mundo.sesion().claveDeCuenta(), claveDeAna);
        // Beto's app must be gone first; otherwise the search on the next line could be satisfied
        // by the old item.
        QTRY_VERIFY(deBeto.isNull());
        QTRY_VERIFY(escena.buscar(QStringLiteral("adentro")));
    }

    void elGrupoDeCuentas()
    {
        Mundo mundo;
        mundo.arrancar();
        mundo.entrar(ana, claveAna);
        // Initial properties reach only the root item, so the alias passes the session on to the
        // model inside.
        const QByteArray codigo = R"(
import QtQuick
import TreboNas.Entrada
Item {
    property alias sesion: modelo.sesion
    GrupoDeCuentas {
        width: 420
        modelo: ModeloDeCuentas { id: modelo }
    }
}
)";
        Escena escena(m_motor, codigo, QSize(420, 400), {{QStringLiteral("sesion"), QVariant::fromValue(&mundo.sesion())}});
        QTRY_VERIFY(escena.muestra(QStringLiteral("Ana Demo")));
        QVERIFY(escena.muestra(QStringLiteral("127.0.0.1")));
        // The account's initial, alone in an item of its own: the "A" of "Ana Demo" would not
        // match.
        QVERIFY(escena.muestra(QStringLiteral("A")));
        QVERIFY(escena.muestra(QStringLiteral("Add Account…")));
    }

    void laHojaDeDirecciones_data() { laPantallaConElNasEncontrado_data(); }

    void laHojaDeDirecciones()
    {
        QFETCH(QSize, tamano);
        Mundo mundo;
        mundo.recordarServidor(mundo.direccion());
        mundo.arrancar();
        Escena escena(m_motor, pantallaEntrar, tamano, {{QStringLiteral("sesion"), QVariant::fromValue(&mundo.sesion())}});
        auto *estado = escena.raiz()->property("estado").value<EstadoEntrarNas *>();
        ESPERAR(estado->direcciones()->elegida().has_value());
        // Adds a second address beside the remembered one, so the sheet has both a home network
        // and a Tailscale entry to show.
        estado->direcciones()->usar(QUrl(QStringLiteral("https://nas.ejemplo.ts.net")));
        // invokeMethod returns false when the root has no such function, so a renamed one fails
        // here and not as a timeout on the next line.
        QVERIFY(QMetaObject::invokeMethod(escena.raiz(), "abrirDireccionesDelNas"));
        QTRY_VERIFY(escena.muestra(QStringLiteral("Connection to the NAS")));
        QVERIFY(escena.muestra(QStringLiteral("Home network")));
        QVERIFY(escena.muestra(QStringLiteral("Tailscale")));
        QVERIFY(escena.muestra(QStringLiteral("Other Address…")));
    }

    void elCambioDeCuentaTapaLaApp()
    {
        const QByteArray codigo = R"(
import QtQuick
import TreboNas.Entrada
CambiandoDeCuenta {
    texto: "Switching to nas.casa…"
    logo: Component { Rectangle { objectName: "logo"; property real lado: 10; width: lado; height: lado } }
    Rectangle { objectName: "app"; anchors.fill: parent }
}
)";
        // Each size gets a new scene, because the body empties `texto` and the next round needs it
        // set again.
        for (const QSize &tamano : tamanos()) {
            Escena escena(m_motor, codigo, tamano);
            QVERIFY(escena.muestra(QStringLiteral("Switching to nas.casa…")));
            // Again the logo starts at 10; this cover asks for 56, not the 72 of the splash.
            QCOMPARE(escena.buscar(QStringLiteral("logo"))->width(), 56.0);
            // An empty text is what takes the cover away. The bindings update within this call, so
            // the two checks below need no wait.
            escena.raiz()->setProperty("texto", QString());
            QVERIFY(!escena.buscar(QStringLiteral("logo")));
            QVERIFY(escena.buscar(QStringLiteral("app")));
        }
    }

private:
    // One engine serves all the tests, so loaded QML types are reused. The scenes are locals of
    // each test and are gone before it is.
    QQmlEngine m_motor;
};

QTEST_MAIN(PruebaPantallasEntrar)
#include "prueba_pantallas_entrar.moc"
