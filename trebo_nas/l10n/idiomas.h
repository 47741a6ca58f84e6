#pragma once

#include "trebo_l10n_export.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The language of every text: English, Spanish or Portuguese, chosen from the operating system's
// languages when the application starts. Texts are Qt translations (English in the source, a
// catalogue per area and language compiled into the libraries under ":/i18n", with Qt's own for its
// dialogs and standard buttons); one call installs every catalogue of a language.
namespace idiomas {

// The languages offered, in order; the first is used when the system's are not offered.
TREBO_L10N_EXPORT QStringList ofrecidos();

// Whether a locale's language (after Qt's normalisation of deprecated codes) is offered.
TREBO_L10N_EXPORT bool admite(const QLocale &lugar);

// The offered language of the first of the system's preferred languages that has one, else the
// first offered ("en").
TREBO_L10N_EXPORT QString elegir(const QStringList &preferidos);

// Installs every catalogue of an offered language (nothing for English, the source language),
// replacing the previous ones, and makes it the default locale for dates and numbers. Gives false,
// and changes nothing, for a language that is not offered.
TREBO_L10N_EXPORT bool instalar(const QString &idioma);

// The language installed now.
TREBO_L10N_EXPORT QString actual();

}
