/*
 * Helpers shared by the window tests, from setup and input to checking pixels and save files.
 * ScratchDirectory moves the working directory and XDG_STATE_HOME into a temporary folder for its
 * lifetime and puts both back when destroyed. The save-file helpers use the relative name
 * Flumox.dat, so they should run while one exists. StartWindow gives a shown, active window. The
 * cell-point helpers turn board cells into window points, and DragTile sends mouse events through
 * them to the native window. The pixel helpers grab the board and compare each cell with a sheet
 * picture enlarged by repeating pixels.
 */
#include "window_harness.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

#include "ui/board/board_widget.h"
#include "ui/board/sheet_geometry.h"

namespace flumox::testing {

ScratchDirectory::ScratchDirectory()
    : previous_(QDir::currentPath()),
      previousState_(qEnvironmentVariableIsSet("XDG_STATE_HOME") ? qgetenv("XDG_STATE_HOME") : QByteArray()) {
    // The relative save file name now resolves inside the temporary folder.
    QDir::setCurrent(directory_.path());
    qputenv("XDG_STATE_HOME", QFile::encodeName(StateFolder()));
}

ScratchDirectory::~ScratchDirectory() {
    QDir::setCurrent(previous_);
    // A null previousState_ means the variable was unset before, so it is removed rather than set
    // to an empty value.
    if (previousState_.isNull()) qunsetenv("XDG_STATE_HOME");
    else qputenv("XDG_STATE_HOME", previousState_);
}

QString ScratchDirectory::StateFolder() const { return directory_.filePath(QStringLiteral("state")); }

QString ScratchDirectory::SaveFilePath() const { return directory_.filePath(QStringLiteral("Flumox.dat")); }

std::unique_ptr<Form1> StartWindow() {
    auto window = std::make_unique<Form1>();
    window->StartUp();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
    return window;
}

QPoint BoardPoint(Form1& window, QPoint boardPixel) {
    BoardWidget& board = window.View();
    // Adding contentsRect's top left skips the board's frame before mapping into window
    // coordinates.
    return board.mapTo(&window, board.contentsRect().topLeft() + boardPixel);
}

QPoint CellCentre(Form1& window, int row, int col) {
    const int size = window.Game().CellSize;
    // With a cell size of 20, row 1, column 2 maps to board pixel (50, 30).
    return BoardPoint(window, QPoint(col * size + size / 2, row * size + size / 2));
}

void DragTile(Form1& window, int fromRow, int fromCol, int toRow, int toCol) {
    QWindow* native = window.windowHandle();
    QTest::mousePress(native, Qt::LeftButton, {}, CellCentre(window, fromRow, fromCol));
    // Passes over the midpoint cell, using integer division: a drag from (0, 2) to (6, 7) passes
    // (3, 4).
    QTest::mouseMove(native, CellCentre(window, (fromRow + toRow) / 2, (fromCol + toCol) / 2));
    QTest::mouseMove(native, CellCentre(window, toRow, toCol));
    QTest::mouseRelease(native, Qt::LeftButton, {}, CellCentre(window, toRow, toCol));
}

QImage ShownBoard(Form1& window) {
    BoardWidget& board = window.View();
    // RGB32 gives both images the same format, so pixel values compare exactly.
    return board.grab(board.contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect DeviceCellRect(const QImage& board, int row, int col, int cellSize) {
    const qreal ratio = board.devicePixelRatio();
    // Each edge is rounded on its own, so neighbouring cells share edges without gaps or overlap.
    // At cell size 15 and ratio 1.5, column 0 ends at qRound(22.5) = 23 and column 1 spans 23 to
    // 45.
    const int left = qRound(col * cellSize * ratio);
    const int top = qRound(row * cellSize * ratio);
    return QRect(left, top, qRound((col + 1) * cellSize * ratio) - left, qRound((row + 1) * cellSize * ratio) - top);
}

QImage ExpectedCellImage(const QImage& sheet, int sheetRow, int column, QSize size) {
    QImage expected(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Integer division picks the nearest source pixel. When the size is twice the
            // picture's, each sheet pixel fills two by two device pixels.
            expected.setPixel(x, y,
                              sheet.pixel(column * SheetPicture + x * SheetPicture / size.width(),
                                          sheetRow * SheetPicture + y * SheetPicture / size.height()));
        }
    }
    return expected;
}

bool ShowsPicture(const QImage& board, const QImage& sheet, int sheetRow, int column, int row, int col, int cellSize) {
    const QRect cell = DeviceCellRect(board, row, col, cellSize);
    const QImage expected = ExpectedCellImage(sheet, sheetRow, column, cell.size());
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            // A single differing pixel rejects the column.
            if (board.pixel(cell.left() + x, cell.top() + y) != expected.pixel(x, y)) return false;
        }
    }
    return true;
}

int ShownColumn(const QImage& board, const QImage& sheet, int sheetRow, int row, int col, int cellSize) {
    // The first matching column wins.
    for (int column = 0; column < SheetColumns; ++column) {
        if (ShowsPicture(board, sheet, sheetRow, column, row, col, cellSize)) return column;
    }
    return -1;
}

void ScriptGame(Form1& window) {
    window.SelectIndex(ChoiceList::Width, 0);   // 2
    window.SelectIndex(ChoiceList::Height, 1);  // 3
    GameState& game = window.Game();
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            const bool inside = IsInsideArea(game, row, col);
            // Cells inside the area become empty slots and all others blanks; every answer is
            // cleared first.
            game.Board[row][col] = inside ? CellSlot : CellBlank;
            game.Answer[row][col] = CellBlank;
        }
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            game.Answer[ScriptedGame::Top + r][ScriptedGame::Left + c] = ScriptedGame::AnswerRows[r][c];
            // The six tiles go to row 0 at even columns: index 2*(2r+c), so r=2, c=1 lands on
            // column 10.
            game.Board[0][2 * (2 * r + c)] = ScriptedGame::AnswerRows[r][c];
        }
    }
    // Matches the six tiles placed above.
    game.Remain = 6;
    game.Dragging = false;
    // The state was changed directly, so the board is redrawn by hand.
    window.View().DrawBoard();
}

void PlayScriptedGame(Form1& window, const CellCode (&layout)[3][2]) {
    GameState& game = window.Game();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            // Finds the first row-0 cell holding the tile. If none does, the search stops at
            // column BoardSize-1.
            int from = 0;
            while (from < BoardSize - 1 && game.Board[0][from] != layout[r][c]) ++from;
            DragTile(window, 0, from, ScriptedGame::Top + r, ScriptedGame::Left + c);
        }
    }
}

QStringList SaveLines(int cellSize, const QString& left, const QString& top) {
    // Seven header lines: the left and top values sit at indices 3 and 4, the cell size at 6.
    QStringList lines{QStringLiteral(" 0 "),
                      QStringLiteral(" 1 "),
                      QStringLiteral(" 1 "),
                      left,
                      top,
                      QStringLiteral(" 0 "),
                      QStringLiteral(" %1 ").arg(cellSize)};
    const QString outside(16, QLatin1Char('a'));
    const QString across = QStringLiteral("aaaaaaQQQaaaaaaa");
    for (int grid = 0; grid < 2; ++grid) {
        // Two grids of 16 rows make 7 + 32 = 39 lines. In each grid, rows 6 to 8 differ in columns
        // 6 to 8.
        for (int row = 0; row < 16; ++row) lines << (row >= 6 && row <= 8 ? across : outside);
    }
    return lines;
}

void WriteSaveFile(const QStringList& lines) {
    QFile file(QStringLiteral("Flumox.dat"));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the save file");
    // Each line is written in Latin-1 and ends in CRLF.
    for (const QString& line : lines) file.write(line.toLatin1() + "\r\n");
}

QStringList ReadSaveFile() {
    QFile file(QStringLiteral("Flumox.dat"));
    // A missing save file reads as an empty list.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    // Splitting after the final CRLF leaves one empty string, which is dropped.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace flumox::testing
