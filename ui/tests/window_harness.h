#pragma once

#include <memory>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "game/game_state.h"
#include "ui/window/form1.h"

namespace flumox::testing {

// Every window test runs in a fresh working directory of its own, with its
// records in a folder of their own there (XDG_STATE_HOME), so that no real
// save file or records are ever read or written.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    QString SaveFilePath() const;
    QString StateFolder() const;

private:
    QTemporaryDir directory_;
    QString previous_;
    QByteArray previousState_;
};

// A window as the program starts it: StartUp, shown, exposed and active.
std::unique_ptr<Form1> StartWindow();

// The centre of a cell in the window's coordinates, for mouse events sent to
// the native window, so that they take the real delivery path.
QPoint CellCentre(Form1& window, int row, int col);
QPoint BoardPoint(Form1& window, QPoint boardPixel);

// Press on one cell, move through the board to another, release there.
void DragTile(Form1& window, int fromRow, int fromCol, int toRow, int toCol);

// The board view's drawing area as shown, in device pixels.
QImage ShownBoard(Form1& window);

// Where a cell lies on the shown board, in its device pixels.
QRect DeviceCellRect(const QImage& board, int row, int col, int cellSize);
// The pixels a cell shows with the picture of a sheet column and row: the
// picture enlarged to `size` device pixels by repeating pixels.
QImage ExpectedCellImage(const QImage& sheet, int sheetRow, int column, QSize size);

// The sheet column whose picture (of the sheet row given) a cell shows,
// enlarged by repeating pixels; -1 when it shows none of them.
int ShownColumn(const QImage& board, const QImage& sheet, int sheetRow, int row, int col, int cellSize);
bool ShowsPicture(const QImage& board, const QImage& sheet, int sheetRow, int column, int row, int col, int cellSize);

// A small scripted game in a play area of width 2 and height 3 (rows 6 to 8,
// columns 7 and 8): two separate networks, a closed ring and a straight pair,
// whose six tiles wait on row 0. Stacking them the other way round also fits.
struct ScriptedGame {
    static constexpr int Top = 6;
    static constexpr int Left = 7;
    static constexpr CellCode AnswerRows[3][2] = {{1, 4}, {3, 6}, {9, 12}};
    static constexpr CellCode OtherFit[3][2] = {{3, 6}, {9, 12}, {1, 4}};
};
void ScriptGame(Form1& window);
// Drags the waiting tiles into the play area as `layout` has them.
void PlayScriptedGame(Form1& window, const CellCode (&layout)[3][2]);

// The 39 lines of a save file for a 3 x 3 game, with a few lines replaced.
QStringList SaveLines(int cellSize = 20, const QString& left = QStringLiteral(" 0 "),
                      const QString& top = QStringLiteral(" 0 "));
void WriteSaveFile(const QStringList& lines);
QStringList ReadSaveFile();

}  // namespace flumox::testing
