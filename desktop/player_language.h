#pragma once

#include <QString>
#include <QStringList>

namespace flumox {

// The language the player's locale asks for first among `offered` ("de",
// "pt_BR"), as Qt lists the locale's languages (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG); empty when English comes first, none is offered, or the
// locale is C (which, as for gettext, ignores LANGUAGE).
QString ChooseLanguage(const QStringList& uiLanguages, const QString& localeName, const QStringList& offered);

// The game's texts in the player's language (compiled in) and the toolkit's
// own (standard buttons, key names, the command line's usage line) from Qt's
// translations folder where the system has them, installed into the
// application object that exists now. Loaded on the first call, only the one
// language asked for; the C locale and English load nothing. Returns the
// language installed, empty for none.
QString InstallPlayerLanguage();

}  // namespace flumox
