// Undo and redo in the window: every route to a new game and every completed
// move is one step, whichever control has the focus; the lists follow the
// sizes of the game brought back.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <vector>

#include "ui/board/board_widget.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

enum class Act {
    Move,        // a tile of row 0 dragged into the play area
    Click,       // a tile lifted and put back on its own cell: no step
    Carry,       // a tile lifted and held
    KeyMove,     // T, Space, S, Space with the board focused
    FocusBoard,  // Tab to the board (the keys then go to it)
    Start,       // the START button clicked
    Enter,
    AltS,
    Width,        // the width list stepped down by the arrow key
    Height,       // the height list chosen in code, as the player chooses it
    Style,        // not a step
    Win,          // the whole scripted game, to "Perfect!!"
    DoubleClick,  // after a result: a new game
    Undo,         // Ctrl+Z
    Redo,         // Ctrl+Shift+Z
    RedoY,        // Ctrl+Y
};

// What an undo must bring back, and what the lists and the save show of it.
struct Seen {
    Grid board;
    Grid answer;
    int remain;
    int width, height;
    int widthIndex, heightIndex;
    int widthShown, heightShown;
    bool carrying;
    bool operator==(const Seen&) const = default;
};

Seen Look(Form1& window) {
    const GameState& game = window.Game();
    const auto shown = [&](const char* name) { return window.findChild<QComboBox*>(name)->currentIndex(); };
    return {game.Board,
            game.Answer,
            game.Remain,
            game.AreaWidth,
            game.AreaHeight,
            window.SelectedIndex(ChoiceList::Width),
            window.SelectedIndex(ChoiceList::Height),
            shown("CmWidth"),
            shown("CmHeight"),
            game.Dragging};
}

// For QCOMPARE, found by argument-dependent lookup.
char* toString(const Seen& seen) {
    return QTest::toString(QStringLiteral("remain %1, area %2 x %3, lists %4/%5 showing %6/%7%8")
                               .arg(seen.remain)
                               .arg(seen.width)
                               .arg(seen.height)
                               .arg(seen.widthIndex)
                               .arg(seen.heightIndex)
                               .arg(seen.widthShown)
                               .arg(seen.heightShown)
                               .arg(seen.carrying ? ", carrying" : ""));
}

// The first tile waiting on row 0 from a column on.
int TileOnRowZero(const GameState& game, int from = 0) {
    int col = from;
    while (col < BoardSize - 1 && !(IsTile(game.Board[0][col]) && game.Board[0][col] > 0)) ++col;
    return col;
}

int EmptySlotCol(const GameState& game) {
    int col = ScriptedGame::Left;
    while (game.Board[ScriptedGame::Top][col] != CellSlot) ++col;
    return col;
}

void Keys(Form1& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void Run(Form1& window, Act act) {
    QWindow* native = window.windowHandle();
    GameState& game = window.Game();
    switch (act) {
        case Act::Move: DragTile(window, 0, TileOnRowZero(game), ScriptedGame::Top, EmptySlotCol(game)); return;
        case Act::Click:
            QTest::mouseClick(native, Qt::LeftButton, {}, CellCentre(window, 0, TileOnRowZero(game)));
            return;
        case Act::Carry: {
            const int from = TileOnRowZero(game);
            QTest::mousePress(native, Qt::LeftButton, {}, CellCentre(window, 0, from));
            // Refused on the next tile: carried with no button held.
            QTest::mouseRelease(native, Qt::LeftButton, {}, CellCentre(window, 0, TileOnRowZero(game, from + 1)));
            if (!game.Dragging) qFatal("the tile was not kept carried");
            return;
        }
        case Act::KeyMove:
            for (Qt::Key key : {Qt::Key_T, Qt::Key_Space, Qt::Key_S, Qt::Key_Space}) Keys(window, key);
            return;
        case Act::FocusBoard: window.View().setFocus(Qt::TabFocusReason); return;
        case Act::Start: window.findChild<QPushButton*>("CbStart")->click(); return;
        case Act::Enter: Keys(window, Qt::Key_Return); return;
        case Act::AltS: {
            const Grid answer = game.Answer;
            Keys(window, Qt::Key_S, Qt::AltModifier);
            // A button's access key clicks after a short flash.
            if (!QTest::qWaitFor([&] { return game.Answer != answer; })) qFatal("Alt+S dealt no game");
            return;
        }
        case Act::Width: {
            auto* list = window.findChild<QComboBox*>("CmWidth");
            list->setFocus();
            Keys(window, Qt::Key_Down);
            return;
        }
        case Act::Height: window.SelectIndex(ChoiceList::Height, 4); return;
        case Act::Style: window.SelectIndex(ChoiceList::Type, 5); return;
        case Act::Win: PlayScriptedGame(window, ScriptedGame::AnswerRows); return;
        case Act::DoubleClick: QTest::mouseDClick(native, Qt::LeftButton, {}, CellCentre(window, 0, 0)); return;
        case Act::Undo: Keys(window, Qt::Key_Z, Qt::ControlModifier); return;
        case Act::Redo: Keys(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); return;
        case Act::RedoY: Keys(window, Qt::Key_Y, Qt::ControlModifier); return;
    }
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Act>)

class WindowUndoTest : public QObject {
    Q_OBJECT

private slots:
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    // Each case runs its acts on the scripted game; the window must then stand
    // as it stood after act `expected` (0: before the first act).
    void stepsComeBack_data() {
        QTest::addColumn<std::vector<Act>>("acts");
        QTest::addColumn<int>("expected");
        using A = Act;
        QTest::newRow("a move undone") << std::vector{A::Move, A::Undo} << 0;
        QTest::newRow("a move undone and redone") << std::vector{A::Move, A::Undo, A::Redo} << 1;
        QTest::newRow("Ctrl+Y redoes") << std::vector{A::Move, A::Move, A::Undo, A::Undo, A::RedoY} << 1;
        QTest::newRow("two moves, two undos") << std::vector{A::Move, A::Move, A::Undo, A::Undo} << 0;
        QTest::newRow("a tile put back on its cell is no step") << std::vector{A::Move, A::Click, A::Undo} << 0;
        QTest::newRow("a keyboard move, undone on the board") << std::vector{A::FocusBoard, A::KeyMove, A::Undo} << 1;
        QTest::newRow("START") << std::vector{A::Move, A::Start, A::Undo} << 1;
        QTest::newRow("START undone and redone") << std::vector{A::Start, A::Undo, A::Redo} << 1;
        QTest::newRow("Enter") << std::vector{A::Enter, A::Undo} << 0;
        QTest::newRow("Enter on the board") << std::vector{A::FocusBoard, A::Enter, A::Undo} << 1;
        QTest::newRow("Alt+S") << std::vector{A::AltS, A::Undo} << 0;
        QTest::newRow("width list: sizes and lists come back") << std::vector{A::Width, A::Undo} << 0;
        QTest::newRow("width list, undone from the list") << std::vector{A::Width, A::Undo, A::Redo} << 1;
        QTest::newRow("height list") << std::vector{A::Move, A::Height, A::Undo} << 1;
        QTest::newRow("double-click after the result: the result comes back")
            << std::vector{A::Win, A::DoubleClick, A::Undo} << 1;
        QTest::newRow("the last move of a win undone and redone: the result again")
            << std::vector{A::Win, A::Undo, A::Redo} << 1;
        QTest::newRow("undo while carrying: only the tile back") << std::vector{A::Move, A::Carry, A::Undo} << 1;
        QTest::newRow("a new game while carrying, undone: the tile is back")
            << std::vector{A::Carry, A::Start, A::Undo} << 0;
        QTest::newRow("a new step clears the redo steps")
            << std::vector{A::Move, A::Move, A::Undo, A::Move, A::Redo} << 4;
        QTest::newRow("a new game clears the redo steps") << std::vector{A::Move, A::Undo, A::Start, A::Redo} << 3;
        QTest::newRow("a style change is no step") << std::vector{A::Move, A::Style, A::Undo} << 0;
    }

    void stepsComeBack() {
        QFETCH(std::vector<Act>, acts);
        QFETCH(int, expected);
        auto window = StartWindow();
        ScriptGame(*window);
        std::vector<Seen> seen{Look(*window)};
        for (Act act : acts) {
            Run(*window, act);
            seen.push_back(Look(*window));
        }
        const Seen now = seen.back();
        QCOMPARE(now, seen[expected]);
        QVERIFY(!now.carrying);
        // The board on show was drawn for the game brought back.
        const QImage shown = ShownBoard(*window);
        window->View().DrawBoard();
        QCOMPARE(ShownBoard(*window), shown);
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(WindowUndoTest)
#include "window_undo_test.moc"
