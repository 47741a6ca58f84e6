/*
 * Chooses the interface language and keeps its Qt translators installed. When the application
 * object is created, alArrancar passes the system's languages through elegir and the result to
 * instalar, which swaps the catalogues and the default locale. The current language and its
 * translators live in one function-local static that instalar writes and actual reads.
 */
#include "l10n/idiomas.h"

#include "l10n/registro_l10n.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Owns the translators, because installTranslator does not take ownership and they must live as
// long as they are installed.
struct Instalados
{
    QString idioma = u"en"_s;
    std::vector<std::unique_ptr<QTranslator>> catalogos;
};

Instalados &instalados()
{
    static Instalados i;
    return i;
}

QString codigo(const QLocale &lugar)
{
    // QLocale maps deprecated codes ("iw", "in") to today's; only the language counts.
    return QLocale::languageToCode(lugar.language(), QLocale::ISO639Part1);
}

void alArrancar()
{
    idiomas::instalar(idiomas::elegir(QLocale::system().uiLanguages()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(alArrancar)

namespace idiomas {

QStringList ofrecidos()
{
    return {u"en"_s, u"es"_s, u"pt"_s};
}

bool admite(const QLocale &lugar)
{
    return ofrecidos().contains(codigo(lugar));
}

QString elegir(const QStringList &preferidos)
{
    // The user's order wins over the offered order: fr-FR, pt-BR, es gives "pt". An empty list
    // falls through to "en".
    for (const QString &preferido : preferidos) {
        const QLocale lugar(preferido);
        if (admite(lugar))
            return codigo(lugar);
    }
    return ofrecidos().constFirst();
}

bool instalar(const QString &idioma)
{
    if (!ofrecidos().contains(idioma)) {
        qCWarning(registroL10n) << "no hay textos en el idioma" << idioma;
        return false;
    }
    Instalados &i = instalados();
    for (const auto &catalogo : i.catalogos)
        QCoreApplication::removeTranslator(catalogo.get());
    i.catalogos.clear();
    i.idioma = idioma;
    QLocale::setDefault(QLocale(idioma));

    // For "pt" this is "_pt.qm", so any catalogue with that ending matches, whatever its area or
    // folder.
    const QString final = u"_"_s + idioma + u".qm"_s;
    for (QDirIterator it(u":/i18n"_s, QDirIterator::Subdirectories); it.hasNext();) {
        const QString archivo = it.next();
        if (!archivo.endsWith(final))
            continue;
        auto catalogo = std::make_unique<QTranslator>();
        // An unreadable catalogue is skipped; the rest still load and the result stays true.
        if (!catalogo->load(archivo)) {
            qCWarning(registroL10n) << "no se pudo leer el catálogo" << archivo;
            continue;
        }
        QCoreApplication::installTranslator(catalogo.get());
        i.catalogos.push_back(std::move(catalogo));
    }
    qCDebug(registroL10n) << "idioma" << idioma << "con" << i.catalogos.size() << "catálogos";
    return true;
}

QString actual()
{
    return instalados().idioma;
}

}
