// Playing on the board without the mouse: the cursor, its frame, and Space
// going through the same rules as the pointer.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "ui/board/board_widget.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

void TabToBoard(Form1& window) {
    window.View().setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&window.View()));
}

void Key(Form1& window, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(window.windowHandle(), key);
}

// The cursor walks there by the arrows alone.
void WalkTo(Form1& window, int row, int col) {
    const CursorCell at = window.View().Cursor();
    Key(window, row > at.row ? Qt::Key_Down : Qt::Key_Up, std::abs(row - at.row));
    Key(window, col > at.col ? Qt::Key_Right : Qt::Key_Left, std::abs(col - at.col));
}

// What the board's picture holds on a cell, beneath the cursor's frame.
int Shown(Form1& window, int row, int col) {
    const BoardPicture& picture = window.View().Picture();
    QImage pixels = picture.Pixels();
    pixels.setDevicePixelRatio(picture.DevicePixelRatio());
    return ShownColumn(pixels, picture.Sheet(), 0, row, col, window.Game().CellSize);
}

// Carries the waiting tiles into the play area as `layout` has them, by the
// keys alone; each tile is shown on the cursor's cell on its way.
void PlayByKeys(Form1& window, const CellCode (&layout)[3][2]) {
    GameState& game = window.Game();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            const CellCode tile = layout[r][c];
            int from = 0;
            while (game.Board[0][from] != tile) ++from;
            WalkTo(window, 0, from);
            Key(window, Qt::Key_Space);
            QVERIFY(game.Dragging);
            WalkTo(window, ScriptedGame::Top + r, ScriptedGame::Left + c);
            QCOMPARE(Shown(window, ScriptedGame::Top + r, ScriptedGame::Left + c), int(tile));
            Key(window, Qt::Key_Space);
            QVERIFY(!game.Dragging);
        }
    }
}

}  // namespace

class BoardKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    void aClickDoesNotTakeTheFocus() {
        auto window = StartWindow();
        QWidget* before = QApplication::focusWidget();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, CellCentre(*window, 3, 3));
        QCOMPARE(QApplication::focusWidget(), before);
        QVERIFY(!window->View().hasFocus());
    }

    void arrowsHomeAndEndKeepTheCursorOnTheBoard() {
        auto window = StartWindow();
        TabToBoard(*window);
        QSignalSpy moved(&window->View(), &BoardWidget::CursorMoved);
        QSignalSpy told(&window->View(), &BoardWidget::Told);
        Key(*window, Qt::Key_Up, 3);
        Key(*window, Qt::Key_Left, 3);
        QCOMPARE(window->View().Cursor(), (CursorCell{0, 0}));
        Key(*window, Qt::Key_Down, 20);
        Key(*window, Qt::Key_End);
        QCOMPARE(window->View().Cursor(), (CursorCell{15, 15}));
        Key(*window, Qt::Key_Right);
        Key(*window, Qt::Key_Home);
        QCOMPARE(window->View().Cursor(), (CursorCell{15, 0}));
        // A key at the edge moves nothing and says so instead.
        QCOMPARE(moved.size(), 15 + 1 + 1);
        QCOMPARE(moved.last(), (QVariantList{15, 0}));
        QCOMPARE(told.size(), 3 + 3 + 5 + 1);
        QVERIFY(told.last().first().toString().startsWith("Edge of the board."));
        QVERIFY2(window->View().hasFocus(), "an arrow took the focus away");
    }

    // T jumps to the tiles on row 0 in turn, S to the slots in scan order.
    void lettersJumpToTilesAndSlots() {
        auto window = StartWindow();
        ScriptGame(*window);
        TabToBoard(*window);
        for (int col : {2, 4, 6, 8, 10, 0}) {
            Key(*window, Qt::Key_T);
            QCOMPARE(window->View().Cursor(), (CursorCell{0, col}));
        }
        Key(*window, Qt::Key_S);
        QCOMPARE(window->View().Cursor(), (CursorCell{ScriptedGame::Top, ScriptedGame::Left}));
        Key(*window, Qt::Key_S);
        QCOMPARE(window->View().Cursor(), (CursorCell{ScriptedGame::Top, ScriptedGame::Left + 1}));
    }

    // A whole game by the keys: the rules, the count and the result are the mouse's.
    void spaceCarriesTilesIntoTheResult() {
        auto window = StartWindow();
        ScriptGame(*window);
        TabToBoard(*window);
        GameState& game = window->Game();
        PlayByKeys(*window, ScriptedGame::AnswerRows);
        QCOMPARE(game.Remain, ResultPerfect);
        // Space on a tile takes the result off, as a press does.
        Key(*window, Qt::Key_Space);
        QVERIFY(game.Dragging);
        QCOMPARE(game.Remain, 0);
    }

    void anotherFitByTheKeysIsClear() {
        auto window = StartWindow();
        ScriptGame(*window);
        TabToBoard(*window);
        PlayByKeys(*window, ScriptedGame::OtherFit);
        QCOMPARE(window->Game().Remain, ResultClear);
    }

    void aRefusedDropKeepsTheTileCarriedOnTheCursor() {
        auto window = StartWindow();
        ScriptGame(*window);
        TabToBoard(*window);
        GameState& game = window->Game();
        const CellCode tile = game.Board[0][0];
        WalkTo(*window, 0, 0);
        Key(*window, Qt::Key_Space);
        Key(*window, Qt::Key_Right, 2);
        Key(*window, Qt::Key_Space);  // onto the tile at (0, 2)
        QVERIFY(game.Dragging);
        QCOMPARE(Shown(*window, 0, 2), int(tile));  // shown where the cursor is, as the pointer would
        Key(*window, Qt::Key_Down);
        Key(*window, Qt::Key_Space);
        QVERIFY(!game.Dragging);
        QCOMPARE(game.Board[1][2], tile);
    }

    void enterAndShortcutsGoOnToTheWindow() {
        auto window = StartWindow();
        TabToBoard(*window);
        window->Game().Remain = 77;
        window->Game().Answer = {};
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        QVERIFY(window->Game().Remain != 77 && window->Game().Answer != Grid{});
        // A key with Ctrl the window has no use for is not taken by the board
        // either; Ctrl+Z reaches the window's undo from the board.
        QKeyEvent other(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier);
        QApplication::sendEvent(&window->View(), &other);
        QVERIFY(!other.isAccepted());
        QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->Game().Remain, std::int16_t{77});
    }

    // Without the focus the board is drawn exactly as before; with it, only
    // the cursor's cell changes, to a black edge round a white frame, each
    // two pixels wide.
    void theFrameIsDrawnOnlyWithTheFocus() {
        auto window = StartWindow();
        const QImage unfocused = ShownBoard(*window);
        TabToBoard(*window);
        Key(*window, Qt::Key_Down, 2);
        Key(*window, Qt::Key_Right, 3);
        QApplication::processEvents();
        const QImage focused = ShownBoard(*window);
        const int size = window->Game().CellSize;
        const qreal ratio = focused.devicePixelRatio();
        const QRect cell(qRound(3 * size * ratio), qRound(2 * size * ratio), qRound(size * ratio),
                         qRound(size * ratio));
        const int pixel = qCeil(ratio);
        for (int inset : {0, 1}) QCOMPARE(focused.pixel(cell.topLeft() + inset * QPoint(pixel, pixel)), qRgb(0, 0, 0));
        for (int inset : {2, 3})
            QCOMPARE(focused.pixel(cell.topLeft() + inset * QPoint(pixel, pixel)), qRgb(255, 255, 255));
        QCOMPARE(focused.pixel(cell.center()), unfocused.pixel(cell.center()));
        for (int y = 0; y < focused.height(); y += 3)
            for (int x = 0; x < focused.width(); x += 3)
                if (!cell.contains(x, y)) QCOMPARE(focused.pixel(x, y), unfocused.pixel(x, y));

        window->findChild<QWidget*>(QStringLiteral("CmType"))->setFocus();
        QApplication::processEvents();
        QCOMPARE(ShownBoard(*window), unfocused);
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(BoardKeyboardTest)
#include "board_keyboard_test.moc"
