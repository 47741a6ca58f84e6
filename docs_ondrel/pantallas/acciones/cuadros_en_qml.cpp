/*
 * Asks the person through QML pop-ups and shows message bars, over the window that holds the
 * screen. The questions go through preguntar(), which makes the pop-up, hands it a
 * RespuestaDeCuadro and suspends until that is answered; the caller then reads the QVariant as its
 * own type, an invalid one meaning no answer. Messages do not suspend: they go through
 * mostrarAviso(), which first dismisses the window's earlier bar, and Undo comes back through a
 * signal.
 */
#include "docs_ondrel/pantallas/acciones/cuadros_en_qml.h"

#include "docs_ondrel/pantallas/acciones/acciones.h"
#include "docs_ondrel/pantallas/acciones/aviso_de_avance.h"
#include "docs_ondrel/pantallas/acciones/registro_acciones.h"
#include "docs_ondrel/pantallas/acciones/respuesta_de_cuadro.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr auto carpetaQml = "qrc:/qt/qml/DocsOndrel/Acciones/";
// Marks the window's message bars, so that a new one replaces them whichever screen showed them.
constexpr auto marcaDeAviso = "docsAviso";

} // namespace

CuadrosEnQml::CuadrosEnQml(QQuickItem *contexto, AlcanceDocs *alcance)
    : m_contexto(contexto)
    , m_alcance(alcance)
{
}

bool CuadrosEnQml::esTelefono(qreal ancho)
{
    // 699 is narrow, 700 already wide.
    return ancho < 700;
}

bool CuadrosEnQml::telefono() const
{
    return m_contexto && m_contexto->window() && esTelefono(m_contexto->window()->width());
}

QQuickItem *CuadrosEnQml::seccionDe(QQuickItem *pantalla)
{
    // The walk starts at the screen itself, so a stack is its own section. The match is by class
    // name because QQuickStackView is a private Qt type.
    for (QQuickItem *item = pantalla; item; item = item->parentItem()) {
        if (item->inherits("QQuickStackView"))
            return item;
    }
    return pantalla;
}

QString CuadrosEnQml::tituloDeEliminar(const QList<Entrada> &entradas)
{
    if (entradas.size() == 1)
        return QCoreApplication::translate("Acciones", "Delete “%1”?").arg(entradas.constFirst().nombre());
    return QCoreApplication::translate("Acciones", "Delete %n items?", nullptr, int(entradas.size()));
}

// The parameters are taken by value so that they live in the coroutine's frame across the wait.
QCoro::Task<QVariant> CuadrosEnQml::preguntar(QString archivo, QVariantMap propiedades)
{
    QQuickItem *contexto = m_contexto;
    QQmlEngine *motor = contexto ? qmlEngine(contexto) : nullptr;
    if (!motor || !contexto->window())
        co_return QVariant();
    // A closing pop-up leaves the focus on the window itself: it goes back to where it was (the
    // list, mostly), so the keys keep working after the answer.
    const QPointer<QQuickItem> conFoco = contexto->window()->activeFocusItem();
    // Owned by this frame, so it lasts until the answer has been read. It is also the context of
    // the connection below, which therefore ends with it.
    auto respuesta = std::make_unique<RespuestaDeCuadro>();
    propiedades.insert(u"respuesta"_s, QVariant::fromValue(respuesta.get()));
    propiedades.insert(u"parent"_s, QVariant::fromValue(contexto->window()->contentItem()));
    QQmlComponent componente(motor, QUrl(QString::fromLatin1(carpetaQml) + archivo));
    // Qt 6.4 crashes making a component that did not load.
    QObject *cuadro = componente.isReady() ? componente.createWithInitialProperties(propiedades, qmlContext(contexto))
                                           : nullptr;
    if (!cuadro) {
        qCWarning(registroAcciones) << componente.errorString();
        co_return QVariant();
    }
    // It destroys itself once it has closed.
    cuadro->setParent(contexto->window()->contentItem());
    // JavaScript ownership lets the QML call destroy() on itself; the parent set above keeps the
    // garbage collector from taking it while it is open.
    QQmlEngine::setObjectOwnership(cuadro, QQmlEngine::JavaScriptOwnership);
    // A dialog destroyed unanswered, for instance with its window, answers with an invalid value;
    // otherwise the wait would not end.
    QObject::connect(cuadro, &QObject::destroyed, respuesta.get(), [r = respuesta.get()] { r->responder({}); });
    QMetaObject::invokeMethod(cuadro, "abrir");
    RespuestaDeCuadro *esperada = respuesta.get();
    const QVariant valor = co_await qCoro(esperada, &RespuestaDeCuadro::respondido);
    // This object may be gone after the wait, so from here on only locals are used, no members.
    // The focus is left alone if its old item has been destroyed, hidden or disabled.
    if (conFoco && conFoco->isVisible() && conFoco->isEnabled())
        conFoco->forceActiveFocus(Qt::PopupFocusReason);
    co_return valor;
}

QCoro::Task<bool> CuadrosEnQml::confirmarEliminar(QList<Entrada> entradas)
{
    QVariantMap propiedades{{u"titulo"_s, tituloDeEliminar(entradas)}};
    // An invalid value converts to false, so dismissing the dialog counts as no.
    const QVariant valor = co_await preguntar(u"CuadroEliminar.qml"_s, propiedades);
    co_return valor.toBool();
}

QCoro::Task<std::optional<QString>> CuadrosEnQml::pedirNombre(QString boton, QString inicial, QString titulo)
{
    QVariantMap propiedades{{u"titulo"_s, titulo}, {u"boton"_s, boton}, {u"inicial"_s, inicial}};
    const QVariant valor = co_await preguntar(u"CuadroDeNombre.qml"_s, propiedades);
    // The type is what tells a cancelled dialog from an answer: toString() would turn both an
    // invalid value and an empty text into an empty string.
    if (valor.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return valor.toString();
}

QCoro::Task<std::optional<QString>> CuadrosEnQml::elegirDestino(bool copiar, QStringList origenes)
{
    QVariantMap propiedades{{u"copiar"_s, copiar},
                            {u"origenes"_s, origenes},
                            {u"telefono"_s, telefono()},
                            {u"alcance"_s, QVariant::fromValue(m_alcance.data())}};
    const QVariant valor = co_await preguntar(u"CuadroElegirDestino.qml"_s, propiedades);
    if (valor.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return valor.toString();
}

QCoro::Task<std::optional<int>> CuadrosEnQml::elegirOpcion(QList<OpcionDeArchivo> opciones,
                                                           std::optional<QPointF> posicion, QString titulo)
{
    QVariantList lista;
    for (const OpcionDeArchivo &o : opciones)
        lista.append(QVariant::fromValue(o));
    // A menu needs a point to open at, so a wide window without one gets the sheet too.
    const bool hoja = telefono() || !posicion;
    QVariantMap propiedades{{u"opciones"_s, lista}};
    if (hoja) {
        propiedades.insert(u"titulo"_s, titulo);
    } else {
        propiedades.insert(u"posicion"_s, *posicion);
    }
    const QVariant valor = co_await preguntar(hoja ? u"HojaDeOpciones.qml"_s : u"MenuDeOpciones.qml"_s, propiedades);
    bool ok = false;
    const int indice = valor.toInt(&ok);
    // toInt() gives 0 for a value it cannot convert, which would pick the first option of the
    // list, hence the checks before the index is used.
    if (!valor.isValid() || !ok || indice < 0)
        co_return std::nullopt;
    co_return indice;
}

QObject *CuadrosEnQml::mostrarAviso(QQuickItem *contexto, QQuickItem *seccion, const QString &archivo,
                                   QVariantMap propiedades)
{
    QQmlEngine *motor = contexto ? qmlEngine(contexto) : nullptr;
    if (!motor || !contexto->window())
        return nullptr;
    QQuickWindow *ventana = contexto->window();
    // Earlier bars are found by their marker among the children of the content item, so this
    // relies on the setParent() and setProperty() calls below.
    for (QObject *anterior : ventana->contentItem()->children()) {
        if (anterior->property(marcaDeAviso).toBool())
            QMetaObject::invokeMethod(anterior, "quitar");
    }
    propiedades.insert(u"parent"_s, QVariant::fromValue(ventana->contentItem()));
    QQmlComponent componente(motor, QUrl(QString::fromLatin1(carpetaQml) + archivo));
    QObject *aviso = componente.isReady() ? componente.createWithInitialProperties(propiedades, qmlContext(contexto))
                                          : nullptr;
    if (!aviso) {
        qCWarning(registroAcciones) << componente.errorString();
        return nullptr;
    }
    aviso->setParent(ventana->contentItem());
    QQmlEngine::setObjectOwnership(aviso, QQmlEngine::JavaScriptOwnership);
    aviso->setProperty(marcaDeAviso, true);
    // The bar is the context of both connections, so they end with it. Destruction is watched
    // apart from visibility, since a section can go without being hidden first.
    if (seccion) {
        const auto quitar = [aviso] { QMetaObject::invokeMethod(aviso, "quitar"); };
        QObject::connect(seccion, &QQuickItem::visibleChanged, aviso, [seccion, quitar] {
            if (!seccion->isVisible())
                quitar();
        });
        QObject::connect(seccion, &QObject::destroyed, aviso, quitar);
    }
    QMetaObject::invokeMethod(aviso, "abrir");
    return aviso;
}

void CuadrosEnQml::mostrarConDeshacer(QQuickItem *contexto, QQuickItem *seccion, const QString &texto,
                                      std::function<void()> deshacer)
{
    QVariantMap propiedades{{u"texto"_s, texto},
                            {u"deshacer"_s, bool(deshacer)},
                            {u"duracion"_s, deshacer ? Acciones::duracionConDeshacer : Acciones::duracionDeAviso}};
    // Made before the bar because it is one of its initial properties. It has no owner until the
    // bar becomes its parent, so it is deleted by hand when no bar could be made.
    auto *respuesta = new RespuestaDeCuadro;
    propiedades.insert(u"respuesta"_s, QVariant::fromValue(respuesta));
    QObject *aviso = mostrarAviso(contexto, seccion, u"Aviso.qml"_s, propiedades);
    if (!aviso) {
        delete respuesta;
        return;
    }
    respuesta->setParent(aviso);
    // Undo runs only on a true answer. The connection keeps the copy of `deshacer` for as long as
    // the bar's answer object lives.
    QObject::connect(respuesta, &RespuestaDeCuadro::respondido, respuesta, [deshacer](const QVariant &valor) {
        if (valor.toBool() && deshacer)
            deshacer();
    });
}

void CuadrosEnQml::avisar(QString texto, std::function<void()> deshacer)
{
    QQuickItem *contexto = m_contexto;
    QQuickItem *seccion = seccionDe(contexto);
    if (!seccion)
        return;
    if (seccion->isVisible()) {
        mostrarConDeshacer(contexto, seccion, texto, std::move(deshacer));
        return;
    }
    // The screen is out of view with its section (another section, or the preview, is in front):
    // the message waits for the section to come back, and goes with the screen if it goes first.
    auto *espera = new QObject(contexto);
    const QPointer<QQuickItem> pantalla(contexto);
    // `espera` is the connection's context and a child of the screen, so when the screen is
    // destroyed the waiting message is dropped along with its Undo. If several messages wait, they
    // are shown in the order they came and each replaces the one before, leaving the last.
    QObject::connect(seccion, &QQuickItem::visibleChanged, espera, [=] {
        if (!seccion->isVisible() || !pantalla)
            return;
        // Deletion is deferred because this runs in a slot that has `espera` as its context;
        // disconnecting at once keeps the message from showing twice if the section hides and
        // returns before then.
        espera->deleteLater();
        QObject::disconnect(seccion, nullptr, espera, nullptr);
        mostrarConDeshacer(pantalla, seccion, texto, deshacer);
    });
}

AvisoDeAvance *CuadrosEnQml::avisarAvance(QString nombre)
{
    // It has no parent, so whoever receives it must destroy it, and that is what removes the bar.
    // It is returned even when no bar could be made, so a caller need not check for null.
    auto *avance = new AvisoDeAvance(nombre);
    // No section is given, so the bar stays while the person moves to other sections.
    QObject *aviso = mostrarAviso(m_contexto, nullptr, u"AvisoDeDescarga.qml"_s,
                                  {{u"avance"_s, QVariant::fromValue(avance)}});
    // The message goes with the download.
    if (aviso)
        QObject::connect(avance, &QObject::destroyed, aviso, [aviso] { QMetaObject::invokeMethod(aviso, "quitar"); });
    return avance;
}
