#include "desktop/player_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace flumox {
namespace {

// The game's catalogues are compiled in under this prefix, one per language:
// :/i18n/flumox_de.qm.
QString GameCatalogue(const QString& language) { return QStringLiteral(":/i18n/flumox_%1.qm").arg(language); }

QStringList OfferedLanguages() {
    QStringList offered;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("flumox_*.qm")}, QDir::Files))
        offered << file.mid(7, file.size() - 10);  // between "flumox_" and ".qm"
    return offered;
}

struct Loaded {
    QString language;
    QTranslator game;
    QTranslator toolkit;
    bool toolkitLoaded = false;
};

// Loaded once, kept for the process: a translator must outlive every
// application object it is installed in.
Loaded& LoadOnce() {
    static Loaded* loaded = [] {
        auto* made = new Loaded;
        const QLocale system = QLocale::system();
        made->language = ChooseLanguage(system.uiLanguages(), system.name(), OfferedLanguages());
        if (made->language.isEmpty()) return made;
        if (!made->game.load(GameCatalogue(made->language))) {
            made->language.clear();
            return made;
        }
        made->toolkitLoaded = made->toolkit.load(QStringLiteral("qtbase_") + made->language,
                                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return made;
    }();
    return *loaded;
}

}  // namespace

QString ChooseLanguage(const QStringList& uiLanguages, const QString& localeName, const QStringList& offered) {
    if (localeName == QLatin1String("C")) return {};
    for (QString asked : uiLanguages) {
        asked.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = asked.section(QLatin1Char('_'), 0, 0);
        if (asked == QLatin1String("C") || language == QLatin1String("en")) return {};
        if (offered.contains(asked)) return asked;
        if (offered.contains(language)) return language;
    }
    return {};
}

QString InstallPlayerLanguage() {
    Loaded& loaded = LoadOnce();
    if (loaded.language.isEmpty()) return {};
    if (loaded.toolkitLoaded) QCoreApplication::installTranslator(&loaded.toolkit);
    QCoreApplication::installTranslator(&loaded.game);
    return loaded.language;
}

}  // namespace flumox
