// What a screen reader learns of the window, read through Qt's accessibility
// interface as an assistive tool would.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QKeyEvent>
#include <QTest>

#include "ui/board/board_widget.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return face;
}

QString AccessibleText(QObject* object, QAccessible::Text what) { return Accessible(object)->text(what); }

// The names of the controls that label this one (a list's label, its buddy).
QStringList LabelledBy(QObject* object) {
    QStringList names;
    for (const auto& [other, relation] : Accessible(object)->relations(QAccessible::Label)) {
        names << other->text(QAccessible::Name);
    }
    return names;
}

// What a screen reader hears from the board: its description, read through
// the accessible interface, each time the window announces a step. (The
// platform's accessibility bridge, which turns the events into speech, is not
// there on the offscreen platform; every announcement posts one event.)
class Announcements {
public:
    explicit Announcements(Form1& window) {
        QObject::connect(&window, &Form1::Announced, &window, [this, board = &window.View()](const QString& said) {
            texts_ << AccessibleText(board, QAccessible::Description);
            if (texts_.last() != said) texts_.last() = QStringLiteral("(described otherwise than announced)");
        });
    }
    QString Last() const { return texts_.isEmpty() ? QString() : texts_.last(); }
    int Count() const { return int(texts_.size()); }

private:
    QStringList texts_;
};

void Key(Form1& window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

}  // namespace

class WindowAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    // A list is named by its label (on Linux its own name is the entry
    // chosen); buttons and the board carry their own names.
    void everyControlSaysWhatItIsFor_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("described");
        QTest::newRow("style list") << "CmType"
                                    << ""
                                    << "Type"
                                    << "Tile style";
        QTest::newRow("width list") << "CmWidth"
                                    << ""
                                    << "Width"
                                    << "Play area width";
        QTest::newRow("height list") << "CmHeight"
                                     << ""
                                     << "Height"
                                     << "Play area height";
        QTest::newRow("start") << "CbStart"
                               << "Start"
                               << ""
                               << "new game";
        QTest::newRow("end") << "CbEnd"
                             << "End"
                             << ""
                             << "closes the window";
        QTest::newRow("board") << "Pict"
                               << "Board"
                               << ""
                               << "play area";
    }
    void everyControlSaysWhatItIsFor() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, described);
        auto window = StartWindow();
        QObject* widget = window->findChild<QObject*>(control);
        QVERIFY(widget);
        if (!name.isEmpty()) QCOMPARE(AccessibleText(widget, QAccessible::Name), name);
        if (!label.isEmpty()) QCOMPARE(LabelledBy(widget), QStringList{label});
        QVERIFY2(AccessibleText(widget, QAccessible::Description).contains(described),
                 qPrintable(AccessibleText(widget, QAccessible::Description)));
    }

    // The board tells how many tiles are left, that one is in hand, and the
    // result once the game is won.
    void theBoardFollowsTheGame() {
        auto window = StartWindow();
        BoardWidget* board = &window->View();
        QVERIFY(AccessibleText(board, QAccessible::Description).contains("9 tiles left outside the play area."));

        ScriptGame(*window);
        const QPoint first = CellCentre(*window, 0, 0);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, first);
        QVERIFY(AccessibleText(board, QAccessible::Description).contains("One tile in hand."));
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, first);
        QVERIFY(!AccessibleText(board, QAccessible::Description).contains("in hand"));

        PlayScriptedGame(*window, ScriptedGame::AnswerRows);
        QCOMPARE(window->Game().Remain, ResultPerfect);
        QVERIFY(AccessibleText(board, QAccessible::Description).contains("Perfect!!"));
    }

    void aDifferentFitIsAnnouncedAsClear() {
        auto window = StartWindow();
        ScriptGame(*window);
        PlayScriptedGame(*window, ScriptedGame::OtherFit);
        QCOMPARE(window->Game().Remain, ResultClear);
        QVERIFY(AccessibleText(&window->View(), QAccessible::Description).contains("CLEAR!!"));
    }

    // The keyboard's steps said in words: the cell and what lies there, the
    // tile carried, the tiles left, a refusal, the result.
    void theKeyboardsStepsAreAnnounced() {
        auto window = StartWindow();
        ScriptGame(*window);
        window->View().setFocus(Qt::TabFocusReason);
        Announcements heard(*window);

        Key(*window, Qt::Key_Right);
        QCOMPARE(heard.Last(), "row 1, column 2: empty. 6 tiles left outside the play area.");
        for (int step = 0; step < 3; ++step) Key(*window, Qt::Key_Right);
        QCOMPARE(heard.Last(), "row 1, column 5: tile with pipes right and down. 6 tiles left outside the play area.");
        Key(*window, Qt::Key_Space);
        QCOMPARE(heard.Last(),
                 "Picked up tile with pipes right and down from row 1, column 5. "
                 "5 tiles left outside the play area. One tile in hand.");
        Key(*window, Qt::Key_Right);
        Key(*window, Qt::Key_Right);
        QCOMPARE(heard.Last(),
                 "row 1, column 7: tile with pipes down and left. Carrying tile with pipes right and "
                 "down. 5 tiles left outside the play area.");
        const int before = heard.Count();
        Key(*window, Qt::Key_Space);
        Key(*window, Qt::Key_Space);
        QCOMPARE(heard.Last(),
                 "Cannot drop here: tile with pipes down and left lies on row 1, column 7. Carrying "
                 "tile with pipes right and down. 5 tiles left outside the play area.");
        QCOMPARE(heard.Count(), before + 2);  // the same words again are heard again
        Key(*window, Qt::Key_Down);
        Key(*window, Qt::Key_Space);
        QCOMPARE(heard.Last(),
                 "Put down tile with pipes right and down on row 2, column 7. "
                 "6 tiles left outside the play area.");
        QCOMPARE(int(window->Game().Board[1][6]), 3);
        Key(*window, Qt::Key_Return);
        QVERIFY2(heard.Last().startsWith("New game: play area 2 by 3."), qPrintable(heard.Last()));
        QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(heard.Last(), "Undone. 6 tiles left outside the play area.");
    }

    void theResultIsAnnounced() {
        auto window = StartWindow();
        ScriptGame(*window);
        Announcements heard(*window);
        PlayScriptedGame(*window, ScriptedGame::AnswerRows);
        QCOMPARE(heard.Last(),
                 "Put down tile with pipes left and up on row 9, column 9. Perfect!! The tiles lie as "
                 "they were built. Press Enter for a new game.");
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
