// Which language a locale asks for, as Qt lists the locale's languages
// (LANGUAGE first, then LC_ALL, LC_MESSAGES, LANG).
#include <gtest/gtest.h>

#include "desktop/player_language.h"

using namespace flumox;

TEST(PlayerLanguage, TheFirstLanguageAskedForThatIsOfferedUnlessEnglishComesFirst) {
    const QStringList offered{"de", "es", "fr", "ja", "pt_BR"};
    struct Case {
        QStringList asked;
        QString locale;
        QString chosen;
    };
    const Case cases[] = {
        {{"de-DE", "de"}, "de_DE", "de"},
        {{"ja-JP", "ja"}, "ja_JP", "ja"},
        {{"de-AT"}, "de_AT", "de"},         // a region without its own catalogue takes the language's
        {{"pt-BR"}, "pt_BR", "pt_BR"},      // one of its own when there is one
        {{"pt-PT"}, "pt_PT", ""},           // not the other region's
        {{"nl", "fr-FR"}, "nl_NL", "fr"},   // LANGUAGE=nl:fr, with no Dutch
        {{"en-GB", "de"}, "en_GB", ""},     // English first: the texts as written
        {{"en-US", "de-DE"}, "de_DE", ""},  // LANGUAGE=en:de
        {{"C"}, "C", ""},                   // LANG=C
        {{"de", "C"}, "C", ""},             // LANGUAGE is ignored in the C locale, as gettext does
        {{"sv-SE"}, "sv_SE", ""},           // not offered
        {{}, "de_DE", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.asked, c.locale, offered).toStdString(), c.chosen.toStdString())
            << c.asked.join(':').toStdString() << " in " << c.locale.toStdString();
}
