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

// Told apart by their names' ends rather than a name filter: a filter starts
// the regular-expression engine, half a megabyte of memory at every start.
QStringList OfferedLanguages() {
    const QLatin1String prefix("flumox_"), suffix(".qm");
    QStringList offered;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files))
        if (file.startsWith(prefix) && file.endsWith(suffix))
            offered << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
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
