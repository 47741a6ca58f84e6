// Windows: the client-area animation setting and the apps' light-theme choice, read again each
// time the app comes back to the front (so a change made meanwhile applies).

#include "tema/ajustes_del_sistema.h"

#include <QGuiApplication>
#include <QSettings>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace {

bool leerSinAnimaciones()
{
    BOOL animar = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animar, 0))
        return false;
    return animar == FALSE;
}

bool leerOscuro()
{
    const QSettings registro(
        u"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"_s,
        QSettings::NativeFormat);
    const QVariant claro = registro.value(u"AppsUseLightTheme"_s);
    return claro.isValid() && claro.toInt() == 0;
}

class AjustesWindows final : public AjustesDelSistema
{
public:
    explicit AjustesWindows(QObject *padre) : AjustesDelSistema(padre)
    {
        leer();
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState estado) {
                    if (estado == Qt::ApplicationActive)
                        leer();
                });
    }

private:
    void leer() { poner(leerOscuro(), leerSinAnimaciones()); }
};

} // namespace

AjustesDelSistema *AjustesDelSistema::deLaPlataforma(QObject *padre)
{
    return new AjustesWindows(padre);
}
