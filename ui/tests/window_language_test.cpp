// The window in the player's language: started with LANG set to German,
// Japanese or C (see CMakeLists.txt), every caption, tooltip, the help and
// what a screen reader hears come in that language, nothing left in English;
// in the C locale every text stays as written.
#include <cstdlib>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include "desktop/player_language.h"
#include "ui/board/board_status.h"
#include "session/game_session.h"
#include "store/records.h"
#include "ui/board/board_widget.h"
#include "ui/dialogs/records_window.h"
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
        // Key names the toolkit leaves in English in Japanese come from the game's own catalogue.
        if (language == QLatin1String("ja"))
            for (const char* key : {"Space", "Menu"})
                QVERIFY2(!TextsOf(*window).last().text.contains(QLatin1String(key)), key);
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

    // The three captions read as one row: drawn at one size, the largest at
    // which each fits its box. Measured on the screen's pixels: each caption
    // as drawn against the same text drawn at the first caption's size.
    void theCaptionsShareOneSize() {
        auto window = StartWindow();
        const auto* first = window->findChild<QLabel*>(QStringLiteral("Label1"));
        for (const char* name : {"Label1", "LbWidth", "LbHeight"}) {
            auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
            const QRect drawn = InkOf(label->grab().toImage());
            QVERIFY2(drawn.right() < label->width() * label->devicePixelRatioF() - 1, name);  // not cut off
            QLabel reference(label->text());
            reference.setBuddy(label->buddy());  // the access key's marker shown as the caption shows it
            reference.setFont(first->font());
            reference.resize(reference.sizeHint());
            const QRect expected = InkOf(reference.grab().toImage());
            QVERIFY2(std::abs(drawn.height() - expected.height()) <= 1,
                     qPrintable(QStringLiteral("%1: %2 pixels high, %3 at the first caption's size")
                                    .arg(name)
                                    .arg(drawn.height())
                                    .arg(expected.height())));
        }
        // The panel as the player sees it, for the documentation.
        const QString folder = qEnvironmentVariable("FLUMOX_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            auto* panel = window->findChild<QWidget*>(QStringLiteral("FrMenu"));
            QVERIFY(panel->grab().save(folder + QStringLiteral("/panel-%1.png").arg(Language())));
        }
    }

    // The records window shows every column whole on the smallest screen the
    // game is made for (these tests run on a netbook's, 1024 x 600), with
    // the widest figures a size can hold.
    void theRecordsFitTheSmallestScreen() {
        auto window = StartWindow();
        std::string failure;
        const bool written = UpdateRecords(
            window->Session().Record().Folder(),
            [](Records& records) {
                const FinishRecord most{99999, 99999, std::uint64_t{35999000}, 99999};
                records.Size(8, 8) = SizeRecord{99999, most, most};
            },
            failure);
        QVERIFY2(written, failure.c_str());
        QTest::keyClick(window->windowHandle(), Qt::Key_R, Qt::ControlModifier);
        auto* records = window->findChild<RecordsWindow*>(QStringLiteral("RecordsWindow"));
        QVERIFY(records);
        QVERIFY(QTest::qWaitForWindowExposed(records));
        auto* table = records->findChild<QTableWidget*>(QStringLiteral("RecordsTable"));
        QTRY_COMPARE(table->rowCount(), 2);
        QVERIFY2(table->horizontalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("the table scrolls by %1 pixels in a window %2 wide")
                                .arg(table->horizontalScrollBar()->maximum())
                                .arg(records->width())));
        const QRect screen = records->screen()->availableGeometry();
        QVERIFY2(screen.contains(records->frameGeometry()), "the records window is larger than the screen");
        const QString folder = qEnvironmentVariable("FLUMOX_SCREENSHOTS");
        if (!folder.isEmpty())
            QVERIFY(records->grab().save(folder + QStringLiteral("/records-%1.png").arg(Language())));
        records->close();
    }

private:
    static QString Language() {
        const QString language = qEnvironmentVariable("FLUMOX_TEST_LANGUAGE");
        return language.isEmpty() ? QStringLiteral("en") : language;
    }

    // The rectangle of the pixels that differ from the top left one.
    static QRect InkOf(const QImage& image) {
        const QRgb background = image.pixel(0, 0);
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
        return ink;
    }

    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
