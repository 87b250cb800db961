// What the player waits for while playing: a whole board drawn, one step of a
// drag, one step of a resize. Measured on Qt's offscreen platform, with the
// paint that shows the change included where it applies.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

#include "game/moves.h"
#include "ui/board/board_widget.h"
#include "ui/window/form1.h"

namespace {

using flumox::Form1;

struct Window {
    Window() {
        form.StartUp();
        form.show();
        QCoreApplication::processEvents();
    }
    Form1 form;
};

void ShowPending() { QCoreApplication::sendPostedEvents(); }

void DrawBoardAt40(benchmark::State& state) {
    Window window;
    window.form.resize(2000, 2000);  // snaps to CellSize 40
    if (window.form.Game().CellSize != 40) state.SkipWithError("not at CellSize 40");
    for (auto _ : state) {
        window.form.View().DrawBoard();
        ShowPending();
    }
}
BENCHMARK(DrawBoardAt40);

void DrawBoardAt40Only(benchmark::State& state) {
    Window window;
    window.form.resize(2000, 2000);
    for (auto _ : state) window.form.View().Picture().DrawBoard();
}
BENCHMARK(DrawBoardAt40Only);

// DragTo redraws the cell last drawn and draws the carried tile under the pointer.
void DragStep(benchmark::State& state) {
    Window window;
    flumox::GameState& game = window.form.Game();
    flumox::BoardWidget& board = window.form.View();
    int from = 0;
    while (!flumox::IsTile(game.Board[from / 16][from % 16])) ++from;
    const int size = game.CellSize;
    flumox::PickUp(game, board, (from % 16) * size + 5, (from / 16) * size + 5);
    int step = 0;
    for (auto _ : state) {
        const int cell = step++ % 256;
        flumox::DragTo(game, board, (cell % 16) * size + 3.5, (cell / 16) * size + 3.5);
        ShowPending();
    }
}
BENCHMARK(DragStep);

// An arrow key on the focused board while a tile is carried: the cursor's
// frame moves, DragTo redraws two cells, and the paint shows it.
void CursorStep(benchmark::State& state) {
    Window window;
    flumox::GameState& game = window.form.Game();
    flumox::BoardWidget& board = window.form.View();
    // The window routes the board's Moved to DragTo, as for the pointer.
    window.form.activateWindow();
    board.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    if (!board.hasFocus()) state.SkipWithError("the board did not get the focus");
    int from = 0;
    while (!flumox::IsTile(game.Board[from / 16][from % 16])) ++from;
    const int size = game.CellSize;
    flumox::PickUp(game, board, (from % 16) * size + 5, (from / 16) * size + 5);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    int step = 0;
    for (auto _ : state) {
        QCoreApplication::sendEvent(&board, ++step % 16 == 0 ? &home : &right);
        ShowPending();
    }
}
BENCHMARK(CursorStep);

// Ctrl+Z and Ctrl+Y on a move made by the keys: the game put back, the lists
// shown, the announcement, the changed cells drawn and the paint that shows
// them. One iteration is one undo and one redo.
void UndoStep(benchmark::State& state) {
    Window window;
    flumox::BoardWidget& board = window.form.View();
    window.form.activateWindow();
    board.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    for (Qt::Key key : {Qt::Key_T, Qt::Key_Space, Qt::Key_S, Qt::Key_Space}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        QCoreApplication::sendEvent(&board, &press);
    }
    QShortcut* undo = nullptr;
    QShortcut* redo = nullptr;
    for (QShortcut* shortcut : window.form.findChildren<QShortcut*>()) {
        if (shortcut->keys().contains(QKeySequence(Qt::CTRL | Qt::Key_Z))) undo = shortcut;
        if (shortcut->keys().contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) redo = shortcut;
    }
    if (!undo || !redo) {
        state.SkipWithError("no undo or redo shortcut");
        return;
    }
    const flumox::Grid moved = window.form.Game().Board;
    for (auto _ : state) {
        emit undo->activated();
        ShowPending();
        emit redo->activated();
        ShowPending();
    }
    if (window.form.Game().Board != moved) state.SkipWithError("undo and redo did not give the move back");
}
BENCHMARK(UndoStep);

// What the player's drag of the window's border costs per size step:
// FitCellSize, Relayout and DrawBoard, and the paint that shows it.
void ResizeStep(benchmark::State& state) {
    Window window;
    const QSize sizes[] = {QSize(500, 560), QSize(600, 650)};
    int step = 0;
    for (auto _ : state) {
        window.form.resize(sizes[step++ % 2]);
        ShowPending();
    }
}
BENCHMARK(ResizeStep);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
