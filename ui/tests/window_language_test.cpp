// The window in the player's language: started with LANG set to German,
// Japanese or C (see CMakeLists.txt), every caption, tooltip, the help and
// what a screen reader hears come in that language, nothing left in English;
// in the C locale every text stays as written.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "desktop/player_language.h"
#include "ui/board/board_status.h"
#include "ui/board/board_widget.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

// What the window shows and says, by name.
struct Shown {
    QString what;
    QString text;
};

QList<Shown> TextsOf(Form1& window) {
    const auto text = [&window](const char* name) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
        return QString();
    };
    auto* styles = window.findChild<QComboBox*>(QStringLiteral("CmType"));
    auto* width = window.findChild<QComboBox*>(QStringLiteral("CmWidth"));
    QTest::keyClick(&window, Qt::Key_F1);
    auto* help = window.findChild<QDialog*>(QStringLiteral("HelpWindow"));
    const QString helpText = help ? help->findChild<QTextBrowser*>()->toPlainText() : QString();
    return {
        {"caption", text("Label1")},
        {"caption", text("LbWidth")},
        {"caption", text("LbHeight")},
        {"button", text("CbStart")},
        {"button", text("CbEnd")},
        {"tooltip", styles->toolTip()},
        {"tooltip", width->toolTip()},
        {"entry's tooltip", styles->itemData(0, Qt::ToolTipRole).toString()},
        {"reader's name", width->accessibleName()},
        {"reader's description", width->accessibleDescription()},
        {"reader's name", window.View().accessibleName()},
        {"reader's description", window.View().accessibleDescription()},
        {"reader's cell", CellReport(window.Game(), 0, 0)},
        {"reader's status", StatusReport(window.Game(), 7, 7)},
        {"help's title", help ? help->windowTitle() : QString()},
        {"help", helpText},
    };
}

// Words that only an English text has, as whole words.
const char* const EnglishWords[] = {"the", "and", "tile", "tiles", "board", "game", "pipe", "play", "row", "column"};

}  // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(InstallPlayerLanguage(), qEnvironmentVariable("FLUMOX_TEST_LANGUAGE")); }
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    void everyTextInThePlayersLanguage() {
        if (!qEnvironmentVariable("FLUMOX_TEST_LANGUAGE").isEmpty()) QSKIP("a translated window");
        auto window = StartWindow();
        ScriptGame(*window);
        const QList<Shown> texts = TextsOf(*window);
        const QStringList english{
            "&Type",
            "&Width",
            "&Height",
            "&START",
            "&END",
            "The look of the tiles",
            "Width of the play area; a change deals a new game",
            "A: chrome pipes on riveted plates",
            "Width",
            "Play area width in cells, 2 to 8. A change deals a new game.",
            "Board",
            // then the status of a random game
            "Drag the tiles into the play area in the middle until every pipe end meets another. ",
            "row 1, column 1: tile with pipe right, outside the play area.",
            "6 tiles left outside the play area. Cursor on row 8, column 8: empty slot, in the play area.",
            "How to play",
        };
        for (int i = 0; i < english.size(); ++i) {
            if (texts[i].what == QLatin1String("reader's description") && i == 11)
                QVERIFY2(texts[i].text.startsWith(english[i]), qPrintable(texts[i].text));
            else QCOMPARE(texts[i].text, english[i]);
        }
        const QString help = texts.last().text;
        for (const char* line :
             {"Put every tile back into the play area", "Arrow keys, Home, End", "move the board's cursor",
              "Ctrl+Shift+Z, Ctrl+Y", "does it again", "Alt+T, Alt+W, Alt+H", "go to the style"})
            QVERIFY2(help.contains(QString::fromUtf8(line)), line);
    }

    void nothingLeftInEnglish() {
        const QString language = qEnvironmentVariable("FLUMOX_TEST_LANGUAGE");
        if (language.isEmpty()) QSKIP("the C locale");
        auto window = StartWindow();
        for (const Shown& shown : TextsOf(*window)) {
            QVERIFY2(!shown.text.isEmpty(), qPrintable(shown.what));
            const QStringList words = shown.text.toLower().split(QRegularExpression(QStringLiteral("\\W+")));
            for (const char* word : EnglishWords)
                QVERIFY2(!words.contains(QLatin1String(word)), qPrintable(shown.what + ": " + shown.text));
        }
        // The toolkit's own words too (key names in the help), where the
        // system has Qt's translations.
        const QString qtCatalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + language + ".qm";
        if (language == QLatin1String("de") && QFile::exists(qtCatalogue))
            QVERIFY(TextsOf(*window).last().text.contains(QStringLiteral("Strg+Z")));
    }

    // A translation's own access keys are the ones that work.
    void theCaptionsAccessKeysReachTheirLists() {
        auto window = StartWindow();
        for (const char* name : {"Label1", "LbWidth", "LbHeight"}) {
            auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
            const QKeySequence key = QKeySequence::mnemonic(label->text());
            QVERIFY2(!key.isEmpty(), name);
            QTest::keySequence(window->windowHandle(), key);
            QTRY_COMPARE(QApplication::focusWidget(), label->buddy());
        }
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
