// Linux: the desktop portal's settings (what GNOME, KDE and sandboxed apps all answer), and the
// `gsettings` tool when no portal is running.

#include "tema/ajustes_del_sistema.h"
#include "tema/registro_tema.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString servicioPortal = u"org.freedesktop.portal.Desktop"_s;
const QString rutaPortal = u"/org/freedesktop/portal/desktop"_s;
const QString interfazAjustes = u"org.freedesktop.portal.Settings"_s;
const QString apariencia = u"org.freedesktop.appearance"_s;
const QString interfazGnome = u"org.gnome.desktop.interface"_s;
const QString kdeGlobal = u"org.kde.kdeglobals.KDE"_s;

// Unwraps however many layers there are, so a value from Read() and one from SettingChanged reach
// the mappings below in the same plain form.
QVariant desenvolver(QVariant valor)
{
    // Read() answers a variant inside a variant.
    while (valor.metaType() == QMetaType::fromType<QDBusVariant>())
        valor = valor.value<QDBusVariant>().variant();
    return valor;
}

// Asks the portal for one setting. Nothing comes back without a session bus, on an error reply, on
// an empty one, or when 500 ms pass. The call blocks its thread for that long at worst.
std::optional<QVariant> leerDelPortal(const QString &espacio, const QString &clave)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage pedido = QDBusMessage::createMethodCall(servicioPortal, rutaPortal, interfazAjustes,
                                                         u"Read"_s);
    pedido << espacio << clave;
    const QDBusMessage respuesta = bus.call(pedido, QDBus::Block, 500);
    if (respuesta.type() != QDBusMessage::ReplyMessage || respuesta.arguments().isEmpty())
        return std::nullopt;
    return desenvolver(respuesta.arguments().constFirst());
}

// Runs the tool and gives its printed text without the line end. The quotes it puts around text
// values stay, so callers compare with them included.
std::optional<QString> leerDeGsettings(const QString &clave)
{
    const QString programa = QStandardPaths::findExecutable(u"gsettings"_s);
    if (programa.isEmpty())
        return std::nullopt;
    QProcess proceso;
    proceso.start(programa, {u"get"_s, interfazGnome, clave});
    // The wait also answers false when the program could not start, so that case ends here too, as
    // does a key the tool rejects.
    if (!proceso.waitForFinished(1000) || proceso.exitCode() != 0) {
        proceso.kill();
        return std::nullopt;
    }
    return QString::fromUtf8(proceso.readAllStandardOutput()).trimmed();
}

// Translates a setting to "no animations", or to nothing when the pair is another setting or the
// value does not convert. The first reading and the change signal share it, so both judge alike.
std::optional<bool> sinAnimacionesDe(const QString &espacio, const QString &clave, const QVariant &valor)
{
    // The setting says the opposite of what is kept here: true means animations run, so the answer
    // is false.
    if (espacio == interfazGnome && clave == u"enable-animations" && valor.canConvert<bool>())
        return !valor.toBool();
    // Only a factor of zero turns animations off; 0.5 merely shortens them and gives false.
    if (espacio == kdeGlobal && clave == u"AnimationDurationFactor" && valor.canConvert<double>())
        return qFuzzyIsNull(valor.toDouble());
    return std::nullopt;
}

// Both 0 and 2 give a definite false, not nothing, so a portal that answers 0 stops leerOscuro()
// from asking gsettings.
std::optional<bool> oscuroDe(const QString &espacio, const QString &clave, const QVariant &valor)
{
    // 1 prefers dark, 2 prefers light, 0 says nothing.
    if (espacio == apariencia && clave == u"color-scheme" && valor.canConvert<uint>())
        return valor.toUInt() == 1;
    return std::nullopt;
}

class AjustesLinux final : public AjustesDelSistema
{
    Q_OBJECT

public:
    explicit AjustesLinux(QObject *padre) : AjustesDelSistema(padre)
    {
        // Runs before anyone can connect to this object, so the signal it may emit reaches no one.
        poner(leerOscuro(), leerSinAnimaciones());
        // The slot is found by its text signature: renaming alCambiar or changing its parameter
        // types breaks the link at run time, not at compile time.
        QDBusConnection::sessionBus().connect(servicioPortal, rutaPortal, interfazAjustes,
                                              u"SettingChanged"_s, this,
                                              SLOT(alCambiar(QString, QString, QDBusVariant)));
    }

private Q_SLOTS:
    // The portal sends this for other settings too; those that neither mapping knows are dropped.
    // poner() takes both values, so the one that did not change is passed back as it stands.
    void alCambiar(const QString &espacio, const QString &clave, const QDBusVariant &valor)
    {
        const QVariant v = desenvolver(valor.variant());
        if (const auto sin = sinAnimacionesDe(espacio, clave, v)) {
            qCDebug(registroTema) << "el sistema cambió:" << clave << v;
            poner(oscuro(), *sin);
        } else if (const auto esOscuro = oscuroDe(espacio, clave, v)) {
            qCDebug(registroTema) << "el sistema cambió:" << clave << v;
            poner(*esOscuro, sinAnimaciones());
        }
    }

private:
    // The GNOME key is asked first and the first usable answer wins, even a false one; the KDE
    // factor and then gsettings are reached only when the earlier ones say nothing.
    static bool leerSinAnimaciones()
    {
        for (const auto &[espacio, clave] : {std::pair{interfazGnome, u"enable-animations"_s},
                                             std::pair{kdeGlobal, u"AnimationDurationFactor"_s}}) {
            if (const auto valor = leerDelPortal(espacio, clave)) {
                if (const auto sin = sinAnimacionesDe(espacio, clave, *valor))
                    return *sin;
            }
        }
        // With no output the comparison is false, so animations stay on.
        return leerDeGsettings(u"enable-animations"_s) == u"false";
    }

    static bool leerOscuro()
    {
        if (const auto valor = leerDelPortal(apariencia, u"color-scheme"_s)) {
            if (const auto oscuro = oscuroDe(apariencia, u"color-scheme"_s, *valor))
                return *oscuro;
        }
        // The inner single quotes are part of what gsettings prints for a text value. Other
        // output, or none, means not dark.
        return leerDeGsettings(u"color-scheme"_s) == u"'prefer-dark'";
    }
};

} // namespace

AjustesDelSistema *AjustesDelSistema::deLaPlataforma(QObject *padre)
{
    return new AjustesLinux(padre);
}

#include "ajustes_del_sistema_linux.moc"
