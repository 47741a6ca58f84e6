/*
 * Loads the bundled font files from the Qt resources, keeps the icon font's family names and sets
 * the application font. A startup hook calls `instalar`, which fills the struct behind
 * `familias()`; the three getters then read from it.
 */
#include "tema/fuentes.h"

#include "tema/registro_tema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

struct Familias
{
    QString linea;
    QString gruesa;
    QString relleno;
};

Familias &familias()
{
    // Built on first use, so a getter called before `instalar` finds empty strings.
    static Familias f;
    return f;
}

QString registrar(const QString &archivo)
{
    const int id = QFontDatabase::addApplicationFont(u":/trebo/fuentes/"_s + archivo);
    // A font that fails to load gets id -1, which has no families, so the empty list covers both
    // failures.
    const QStringList nombres = QFontDatabase::applicationFontFamilies(id);
    if (nombres.isEmpty()) {
        qCWarning(registroTema) << "no se pudo cargar la fuente" << archivo;
        return {};
    }
    return nombres.constFirst();
}

// The typefaces must be in place before the first control is made: controls take the
// application's font only when the controls module starts.
void alArrancar()
{
    // A program with a plain QCoreApplication has no GUI font database, so the fonts are skipped
    // there.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        fuentes::instalar();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(alArrancar)

namespace fuentes {

void instalar()
{
    static bool hecho = false;
    if (hecho)
        return;
    // Set before loading, so a font that failed is not tried again.
    hecho = true;

    const QStringList inter = QDir(u":/trebo/fuentes"_s).entryList({u"Inter-*.otf"_s});
    for (const QString &archivo : inter)
        registrar(archivo);
    // The order must follow the fields of `Familias`; a failed file leaves its own name empty.
    familias() = {registrar(u"Phosphor.ttf"_s), registrar(u"Phosphor-Bold.ttf"_s),
                  registrar(u"Phosphor-Fill.ttf"_s)};

    QFont letra(QString::fromLatin1(fuentes::inter));
    letra.setPixelSize(14);
    QGuiApplication::setFont(letra);
    qCDebug(registroTema) << "fuentes:" << inter << familias().linea << familias().gruesa
                          << familias().relleno;
}

QString linea()
{
    return familias().linea;
}

QString gruesa()
{
    return familias().gruesa;
}

QString relleno()
{
    return familias().relleno;
}

}
