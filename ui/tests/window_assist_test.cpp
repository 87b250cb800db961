// Hint, check and solve in the window: their keys on the board and from
// anywhere, the context menu outside the board, the marks and what is said.
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "ui/board/board_widget.h"
#include "ui/window/game_menu.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

void Key(Form1& window, QKeyCombination key) {
    QTest::keyClick(window.windowHandle(), key.key(), key.keyboardModifiers());
}

void FocusBoard(Form1& window) {
    window.View().setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&window.View()));
}

void FocusStart(Form1& window) {
    QWidget* start = window.findChild<QWidget*>(QStringLiteral("CbStart"));
    start->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), start);
}

QString LastSaid(const QSignalSpy& said) { return said.isEmpty() ? QString() : said.last().at(0).toString(); }

std::vector<CursorCell> Marked(Form1& window) { return window.View().Marks().Cells(); }

QMenu& Menu(Form1& window) { return window.Menu().Menu(); }

}  // namespace

class WindowAssistTest : public QObject {
    Q_OBJECT

private slots:
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    // H, Space, H, Space: the hint takes the cursor to the tile, then, with
    // the tile in hand, to its slot.
    void hintsByTheBoardsKeysAloneFinishTheGame() {
        auto window = StartWindow();
        ScriptGame(*window);
        FocusBoard(*window);
        QSignalSpy said(window.get(), &Form1::Announced);
        Key(*window, Qt::Key_H);
        QCOMPARE(LastSaid(said), QStringLiteral("Hint: the tile with pipe right on row 1, column 1 belongs on "
                                                "row 7, column 8."));
        QCOMPARE(window->View().Cursor(), (CursorCell{0, 0}));
        QCOMPARE(Marked(*window), (std::vector<CursorCell>{{0, 0}, {6, 7}}));
        for (int move = 0; move < 6; ++move) {
            if (move > 0) Key(*window, Qt::Key_H);
            Key(*window, Qt::Key_Space);
            QVERIFY(window->Game().Dragging);
            Key(*window, Qt::Key_H);
            QVERIFY2(LastSaid(said).startsWith(QStringLiteral("Hint: the carried ")), qPrintable(LastSaid(said)));
            QCOMPARE(Marked(*window).size(), std::size_t{1});
            Key(*window, Qt::Key_Space);
            QVERIFY(!window->Game().Dragging);
            QVERIFY2(Marked(*window).empty(), "a tile put down takes the marks off");
        }
        QCOMPARE(window->Game().Remain, ResultPerfect);
        Key(*window, Qt::Key_H);
        QVERIFY(LastSaid(said).startsWith(QStringLiteral("Nothing to hint: the game is finished.")));
        QVERIFY(window->Session().PlayedWithHelp());
    }

    // From a control of the panel too; the marks go after a few seconds and
    // leave the board as it was drawn before.
    void aCheckMarksTheTilesWhosePipesFail() {
        auto window = StartWindow();
        ScriptGame(*window);
        DragTile(*window, 0, 0, 6, 8);  // pipe right, against the area's right edge
        DragTile(*window, 0, 6, 7, 7);  // pipes down and left: left leads out
        FocusStart(*window);
        const QImage before = ShownBoard(*window);
        QSignalSpy said(window.get(), &Form1::Announced);
        Key(*window, Qt::CTRL | Qt::Key_K);
        QCOMPARE(LastSaid(said),
                 QStringLiteral("Check: 2 pipe ends meet nothing, on row 7, column 9; row 8, column 8."));
        QCOMPARE(Marked(*window), (std::vector<CursorCell>{{6, 8}, {7, 7}}));
        QVERIFY(ShownBoard(*window) != before);
        QTRY_VERIFY_WITH_TIMEOUT(Marked(*window).empty(), 7000);
        QTRY_COMPARE(ShownBoard(*window), before);

        DragTile(*window, 6, 8, 0, 0);
        DragTile(*window, 7, 7, 0, 6);
        Key(*window, Qt::CTRL | Qt::Key_K);
        QCOMPARE(LastSaid(said), QStringLiteral("Check: no tile lies in the play area yet."));
        QVERIFY(Marked(*window).empty());
    }

    void solveIsOneStepThatCtrlZTakesBack() {
        auto window = StartWindow();
        ScriptGame(*window);
        DragTile(*window, 0, 0, 6, 7);
        const GameState before = window->Game();
        QSignalSpy said(window.get(), &Form1::Announced);
        Key(*window, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QCOMPARE(window->Game().Remain, ResultPerfect);
        QVERIFY2(LastSaid(said).startsWith(QStringLiteral("Solved: every tile lies where it was built. Perfect!!")),
                 qPrintable(LastSaid(said)));
        Key(*window, Qt::CTRL | Qt::Key_Z);
        QCOMPARE(window->Game().Board, before.Board);
        QCOMPARE(window->Game().Remain, before.Remain);
        QVERIFY(window->Session().PlayedWithHelp());
        // Said as the step it was, not as one of its tiles' moves.
        QVERIFY2(LastSaid(said).startsWith(QStringLiteral("Undone: the solve; ")), qPrintable(LastSaid(said)));
        Key(*window, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QVERIFY2(LastSaid(said).startsWith(QStringLiteral("Redone: the solve; ")), qPrintable(LastSaid(said)));
    }

    // The board keeps every button for picking up and putting down.
    void theMenuOpensOutsideTheBoardAndFromTheKeyboard() {
        auto window = StartWindow();
        ScriptGame(*window);
        QMenu& menu = Menu(*window);
        QStringList entries;
        for (const QAction* action : menu.actions()) entries << action->text();
        // The records last, after a separator.
        QCOMPARE(entries, (QStringList{QStringLiteral("&Hint"), QStringLiteral("&Check"), QStringLiteral("&Solve"),
                                       QString(), QStringLiteral("&Records…")}));

        QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, CellCentre(*window, 0, 0));
        QVERIFY(!menu.isVisible());
        QVERIFY2(window->Game().Dragging, "the right button picked the tile up");
        QTest::mouseMove(window->windowHandle(), CellCentre(*window, 0, 1));
        QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, CellCentre(*window, 0, 1));
        QVERIFY(!menu.isVisible());
        QCOMPARE(window->Game().Board[0][1], CellCode{1});

        QWidget* panel = window->findChild<QWidget*>(QStringLiteral("FrMenu"));
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, panel->mapTo(window.get(), QPoint(4, 4)));
        QTRY_VERIFY(menu.isVisible());
        menu.hide();

        FocusBoard(*window);
        Key(*window, Qt::SHIFT | Qt::Key_F10);
        QTRY_VERIFY(menu.isVisible());
        QVERIFY(menu.geometry().contains(window->View().mapToGlobal(window->View().CellRect(0, 0).bottomLeft())));
        // From the keyboard it stands on its first entry, which a screen reader then names.
        QCOMPARE(menu.activeAction(), menu.actions().first());
        menu.hide();
        FocusStart(*window);
        Key(*window, Qt::Key_Menu);
        QTRY_VERIFY(menu.isVisible());
        QSignalSpy said(window.get(), &Form1::Announced);
        menu.actions().at(0)->trigger();
        QVERIFY(LastSaid(said).startsWith(QStringLiteral("Hint: ")));
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(WindowAssistTest)
#include "window_assist_test.moc"
