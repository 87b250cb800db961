// Playing through the board view: mouse events on the native window, checked
// on the pixels the board view shows.
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTest>
#include <QWindow>

#include "game/pixel.h"
#include "ui/board/board_widget.h"
#include "ui/board/tile_style.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

// Goes through the view's picture on every call, so after a style change the later checks compare
// against the sheet the view holds at that moment.
const QImage& Sheet(Form1& window) { return window.View().Picture().Sheet(); }

// The Type list's selected index is passed as the sheet row to the cell checks, so the expected
// pictures follow the style now chosen.
int StyleRow(Form1& window) { return window.SelectedIndex(ChoiceList::Type); }

// Every cell shows the picture of what the board holds, except those the
// message may cover.
void VerifyCellsShowBoard(Form1& window, const QImage& shown, const QRect& messageCells = {}) {
    const GameState& game = window.Game();
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            // The rectangle holds columns in x and rows in y. A default QRect contains no point,
            // so without messageCells every one of the BoardSize by BoardSize cells is checked.
            if (messageCells.contains(col, row)) continue;
            const int expected = SheetColumnOf(game.Board[row][col]);
            if (!ShowsPicture(shown, Sheet(window), StyleRow(window), expected, row, col, game.CellSize)) {
                // QFAIL returns from this helper, so only the first wrong cell is reported, in
                // row-major order.
                QFAIL(qPrintable(
                    QStringLiteral("cell (%1, %2) does not show picture %3").arg(row).arg(col).arg(expected)));
            }
        }
    }
}

// The result of one scan of the shown board against the plain tiles.
struct MessageSeen {
    QRect box;           // differing pixels, logical
    int inMessageColor;  // how many of them are exactly the message colour
};

// Where the shown board differs from plain tiles, and how much of it is in the
// message colour.
MessageSeen FindMessage(Form1& window, const QImage& shown) {
    const GameState& game = window.Game();
    // The shown image is in device pixels. The box is gathered in device pixels and divided back
    // by this ratio at the end.
    const qreal ratio = shown.devicePixelRatio();
    const QRgb color = window.View().Picture().MessageColor().rgb();
    // The box starts empty. Uniting an empty QRect with a pixel gives that pixel, so the first
    // difference found sets the box.
    MessageSeen seen{{}, 0};
    QRect device;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            const int column = SheetColumnOf(game.Board[row][col]);
            const QRect cell = DeviceCellRect(shown, row, col, game.CellSize);
            // The expected tile is cut at the device size of the cell, so it can be compared with
            // the shown image pixel by pixel.
            const QImage tiles = ExpectedCellImage(Sheet(window), StyleRow(window), column, cell.size());
            for (int y = 0; y < cell.height(); ++y) {
                for (int x = 0; x < cell.width(); ++x) {
                    const QRgb pixel = shown.pixel(cell.left() + x, cell.top() + y);
                    // The comparison is exact. Any differing pixel widens the box, including edge
                    // pixels that are not exactly the message colour.
                    if (pixel == tiles.pixel(x, y)) continue;
                    // The box is the bounding rectangle of all differences. Pixels at (10, 4) and
                    // (30, 7) give a box 21 wide and 4 high.
                    device |= QRect(cell.left() + x, cell.top() + y, 1, 1);
                    // Only pixels equal to the message colour are counted. This count is what
                    // shows that a message is there, not just a stray difference.
                    if (pixel == color) ++seen.inMessageColor;
                }
            }
        }
    }
    // toAlignedRect rounds outward. At ratio 2, device x 41 with width 3 spans 20.5 to 22, which
    // becomes x 20 with width 2.
    seen.box =
        QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio).toAlignedRect();
    return seen;
}

// The message must stand where it belongs: centred across the board, its top
// three rows above the play area, as wide as its text, in its colour.
void VerifyMessage(Form1& window, const QString& text) {
    const GameState& game = window.Game();
    const QImage shown = ShownBoard(window);
    const MessageSeen seen = FindMessage(window, shown);
    // The view is passed as the paint device, so the metrics use the same resolution the view
    // draws with.
    const QFontMetricsF metrics(window.View().Picture().MessageFont(), &window.View());
    // The ink box is measured from the pen origin on the baseline, so its top is negative for
    // glyphs that rise above it.
    const QRectF ink = metrics.tightBoundingRect(text);
    // The pen's start is found by rounding and then halving with integer division. With CellSize
    // 20 and an advance of 100.4, 320 − 100.4 = 219.6 rounds to 220, so the pen starts at x 110.
    const int left = RoundHalfEven(16 * game.CellSize - metrics.horizontalAdvance(text)) / 2;
    // Three rows above the play area. With AreaTop 5 and CellSize 20 this is y 40.
    const int top = (game.AreaTop - 3) * game.CellSize;
    // The message must be present before its box means anything. Differences without enough pixels
    // in the message colour fail here.
    QVERIFY2(seen.inMessageColor > 50, "no message on the board");
    QVERIFY2(
        qAbs(seen.box.width() - ink.width()) <= 3,
        qPrintable(QStringLiteral("message %1 wide, \"%2\" is %3").arg(seen.box.width()).arg(text).arg(ink.width())));
    // The ink starts ink.left() to the right of the pen, with 2 pixels of slack for antialiasing.
    QVERIFY(qAbs(seen.box.left() - (left + ink.left())) <= 2);
    // The top of the text plus the ascent gives the baseline. With top 40, ascent 18 and ink.top
    // −15, the ink starts at y 43.
    QVERIFY(qAbs(seen.box.top() - (top + metrics.ascent() + ink.top())) <= 2);
    // Outside the message's rows every cell is plain.
    const QRect messageCells(0, seen.box.top() / game.CellSize, 16,
                             seen.box.bottom() / game.CellSize - seen.box.top() / game.CellSize + 1);
    // Whole rows covered by the box are skipped. A box from y 43 to 58 with CellSize 20 skips row
    // 2 only.
    VerifyCellsShowBoard(window, shown, messageCells);
}

// With no rectangle passed, every cell must show the board's picture.
void VerifyNoMessage(Form1& window) {
    const QImage shown = ShownBoard(window);
    VerifyCellsShowBoard(window, shown);
}

}  // namespace

class WindowPlayTest : public QObject {
    Q_OBJECT

private slots:
    // Each test function gets a new ScratchDirectory before it runs. cleanup destroys it
    // afterwards.
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    void startsWithTheDefaultGameDrawn() {
        auto window = StartWindow();
        const GameState& game = window->Game();
        QCOMPARE(window->windowTitle(), QStringLiteral("FLUMOX"));
        QCOMPARE(window->SelectedIndex(ChoiceList::Type), 0);
        // Index 1 of each size list pairs with the 3 by 3 area checked just below.
        QCOMPARE(window->SelectedIndex(ChoiceList::Width), 1);
        QCOMPARE(window->SelectedIndex(ChoiceList::Height), 1);
        QCOMPARE(int(game.AreaWidth), 3);
        QCOMPARE(int(game.AreaHeight), 3);
        QCOMPARE(game.CellSize, std::int16_t{20});
        QVERIFY(game.Remain > 0);
        QVERIFY(!window->windowIcon().isNull());
        const Qt::WindowFlags flags = window->windowFlags();
        // The maximise button is absent, while the minimise and close buttons are present.
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        VerifyNoMessage(*window);
    }

    void playsToTheResult_data() {
        QTest::addColumn<bool>("otherLayout");
        QTest::addColumn<int>("remain");
        QTest::addColumn<QString>("message");
        // Each row pairs a layout with the Remain value and message text it must end with.
        QTest::newRow("the generated layout") << false << int(ResultPerfect) << "Perfect!!";
        QTest::newRow("another layout that fits") << true << int(ResultClear) << "CLEAR!!";
    }

    void playsToTheResult() {
        QFETCH(bool, otherLayout);
        QFETCH(int, remain);
        QFETCH(QString, message);
        auto window = StartWindow();
        ScriptGame(*window);
        // After scripting but before play, no cell may be covered.
        VerifyNoMessage(*window);
        PlayScriptedGame(*window, otherLayout ? ScriptedGame::OtherFit : ScriptedGame::AnswerRows);
        QCOMPARE(int(window->Game().Remain), remain);
        VerifyMessage(*window, message);
    }

    // The message lies across many cells: a cell drawn again while it shows
    // loses the message there, and only there.
    void cellDrawnOverTheMessageLosesItThereOnly() {
        auto window = StartWindow();
        ScriptGame(*window);
        PlayScriptedGame(*window, ScriptedGame::AnswerRows);
        const GameState& game = window->Game();
        const QImage before = ShownBoard(*window);
        // The centre is in logical pixels, so dividing by CellSize gives its cell. For example,
        // (160, 50) with CellSize 20 is row 2, column 8.
        const QPoint middle = FindMessage(*window, before).box.center();
        const int row = middle.y() / game.CellSize;
        const int col = middle.x() / game.CellSize;
        const int column = SheetColumnOf(game.Board[row][col]);
        // This precondition makes the later check meaningful: the chosen cell must really have
        // been covered before the redraw.
        QVERIFY2(!ShowsPicture(before, Sheet(*window), StyleRow(*window), column, row, col, game.CellSize),
                 "the message does not cover the cell in its middle");
        // Only this one cell is redrawn, straight through the view, without any game event.
        window->View().DrawCell(std::int16_t(row), std::int16_t(col));
        const QImage after = ShownBoard(*window);
        QVERIFY(ShowsPicture(after, Sheet(*window), StyleRow(*window), column, row, col, game.CellSize));
        for (int r = 0; r < BoardSize; ++r) {
            for (int c = 0; c < BoardSize; ++c) {
                if (r == row && c == col) continue;
                const QRect cell = DeviceCellRect(after, r, c, game.CellSize);
                // The rest of the board is compared in device pixels against the image taken
                // before the redraw. This includes the cells where the message still shows.
                QVERIFY2(after.copy(cell) == before.copy(cell),
                         qPrintable(QStringLiteral("cell (%1, %2) changed").arg(r).arg(c)));
            }
        }
    }

    void playsADealtGameToPerfect() {
        auto window = StartWindow();
        // The comments give the size each index stands for. It matches the pairing of index 1 with
        // 3 checked in the first test.
        window->SelectIndex(ChoiceList::Width, 6);   // 8
        window->SelectIndex(ChoiceList::Height, 6);  // 8
        GameState& game = window->Game();
        // The area bounds are inclusive on both ends.
        for (int row = game.AreaTop; row <= game.AreaBottom; ++row) {
            for (int col = game.AreaLeft; col <= game.AreaRight; ++col) {
                const CellCode wanted = game.Answer[row][col];
                int from = -1;
                // Cells are scanned in row-major order, and the loop stops at the first match.
                // Only tiles outside the area are taken, so a tile already put in place is never
                // moved again.
                for (int cell = 0; cell < BoardSize * BoardSize && from < 0; ++cell) {
                    const int r = cell / BoardSize, c = cell % BoardSize;
                    if (!IsInsideArea(game, r, c) && game.Board[r][c] == wanted) from = cell;
                }
                QVERIFY2(from >= 0, "tile of the answer not on the board");
                DragTile(*window, from / BoardSize, from % BoardSize, row, col);
                // Each drop is checked at once, so a failure names the first cell that did not
                // take its tile.
                QCOMPARE(game.Board[row][col], wanted);
            }
        }
        QCOMPARE(int(game.Remain), int(ResultPerfect));
        VerifyMessage(*window, QStringLiteral("Perfect!!"));
    }

    void carriedTileIsDrawnUnderThePointer() {
        auto window = StartWindow();
        ScriptGame(*window);
        QWindow* native = window->windowHandle();
        const QImage& sheet = Sheet(*window);
        GameState& game = window->Game();
        const int tile = game.Board[0][2];
        const int size = game.CellSize;
        // Style row 0 is the default style, as the first test checks.
        auto shownAt = [&](int row, int col) { return ShownColumn(ShownBoard(*window), sheet, 0, row, col, size); };

        // A right-button press also lifts the tile.
        QTest::mousePress(native, Qt::RightButton, {}, CellCentre(*window, 0, 2));  // any button lifts
        QVERIFY(game.Dragging);
        // The pick itself draws nothing, so the source cell still shows the tile.
        QCOMPARE(shownAt(0, 2), tile);  // nothing is drawn for the pick itself

        QTest::mouseMove(native, CellCentre(*window, 3, 3));
        // Moving the tile away redraws the cell it left with the blank picture and draws the tile
        // under the pointer.
        QCOMPARE(shownAt(0, 2), BlankColumn);
        QCOMPARE(shownAt(3, 3), tile);

        QTest::mouseMove(native, CellCentre(*window, 7, 7));
        QCOMPARE(shownAt(3, 3), BlankColumn);
        QCOMPARE(shownAt(7, 7), tile);

        // Held button, pointer far outside the window: the moves still come,
        // and the tile is shown nowhere.
        const QPoint outside = BoardPoint(*window, QPoint(-3 * size, 20 * size));
        QTest::mouseMove(native, outside);
        // The cell the tile left shows the slot picture. Since the pointer is over no cell, the
        // tile appears nowhere.
        QCOMPARE(shownAt(7, 7), SlotColumn);
        QTest::mouseRelease(native, Qt::RightButton, {}, outside);
        // A release away from every cell does not drop the tile.
        QVERIFY2(game.Dragging, "a release off the board keeps the tile carried");

        // With no button held, the tile still follows the pointer.
        QTest::mouseMove(native, CellCentre(*window, 5, 12));
        QCOMPARE(shownAt(5, 12), tile);
        // This press changes nothing while a tile is carried. The release that follows drops the
        // tile at (5, 12) and leaves the cell it was lifted from blank.
        QTest::mousePress(native, Qt::LeftButton, {}, CellCentre(*window, 5, 12));  // ignored while carrying
        QTest::mouseRelease(native, Qt::LeftButton, {}, CellCentre(*window, 5, 12));
        QVERIFY(!game.Dragging);
        QCOMPARE(int(game.Board[5][12]), tile);
        QCOMPARE(int(game.Board[0][2]), int(CellBlank));
        VerifyNoMessage(*window);
    }

    // A press half-way between two pixels rounds to the even one; a position
    // made whole on the way (10.5 to 11) would not.
    void pointerPositionsArriveAsRealNumbers() {
        auto window = StartWindow();
        ScriptGame(*window);
        QWindow* native = window->windowHandle();
        // QTest's mouse functions take whole QPoints. A real position with two halves is only
        // possible through qt_handleMouseEvent.
        const QPointF local = QPointF(BoardPoint(*window, QPoint(0, 0))) + QPointF(40.5, 10.5);
        // The timestamps are in milliseconds, 100 apart, so the two events are not merged into
        // one.
        qt_handleMouseEvent(native, local, native->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, 1'000'000);
        const GameState& game = window->Game();
        // 40.5 rounds to 40 and 10.5 rounds to 10, both to the even neighbour.
        QCOMPARE(game.DownX, std::int16_t{40});
        QCOMPARE(game.DownY, std::int16_t{10});
        QVERIFY(game.Dragging);  // column 2 of row 0 holds a tile
        qt_handleMouseEvent(native, local, native->mapToGlobal(local), {}, Qt::LeftButton, QEvent::MouseButtonRelease,
                            {}, 1'000'100);
        QVERIFY(!game.Dragging);
    }

    void doubleClickAfterTheResultDealsAgain_data() {
        QTest::addColumn<bool>("onTile");
        QTest::newRow("on an empty cell") << false;
        QTest::newRow("on a tile: lifted and put back first") << true;
    }

    void doubleClickAfterTheResultDealsAgain() {
        QFETCH(bool, onTile);
        auto window = StartWindow();
        ScriptGame(*window);
        PlayScriptedGame(*window, ScriptedGame::AnswerRows);
        GameState& game = window->Game();
        QCOMPARE(int(game.Remain), int(ResultPerfect));
        // With onTile set, the click lands at the scripted area's top-left cell, which holds a
        // tile after play. Otherwise it lands at cell (0, 0).
        const QPoint where = onTile ? CellCentre(*window, ScriptedGame::Top, ScriptedGame::Left)
                                    : CellCentre(*window, 0, 0);
        // The second press of a double-click is no press: on a tile it would
        // lift it again, and no new game could be dealt while it is carried.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, where);
        QVERIFY(!game.Dragging);
        // A fresh deal: Remain is positive again and below the result codes.
        QVERIFY(game.Remain > 0 && game.Remain < ResultClear);
        // The new game keeps the area height of 3.
        QCOMPARE(int(game.AreaHeight), 3);
        VerifyNoMessage(*window);
    }

    void doubleClickWithoutAResultOnlyClicks() {
        auto window = StartWindow();
        ScriptGame(*window);
        // A copy, not a reference, so it can be compared with the state after the click.
        const GameState before = window->Game();
        // Cell (0, 4) holds a tile, as the next test's lift from it shows. The double-click lifts
        // that tile and puts it back, so the board comes out unchanged.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, CellCentre(*window, 0, 4));
        const GameState& game = window->Game();
        QVERIFY(!game.Dragging);
        QCOMPARE(game.Board, before.Board);
        QCOMPARE(game.Answer, before.Answer);
        QCOMPARE(game.Remain, before.Remain);
    }

    void everyStyleDrawsItsRowAndMessage_data() {
        QTest::addColumn<int>("style");
        for (int style = 0; style < SheetRows; ++style) {
            // Each test row is named after its style's entry.
            QTest::newRow(StyleAt(style).entry.data()) << style;
        }
    }

    // A style changes the pictures and the message, never the game.
    void everyStyleDrawsItsRowAndMessage() {
        QFETCH(int, style);
        auto window = StartWindow();
        ScriptGame(*window);
        PlayScriptedGame(*window, ScriptedGame::AnswerRows);
        const GameState before = window->Game();
        QVERIFY(window->SelectIndex(ChoiceList::Type, style));
        const GameState& game = window->Game();
        QCOMPARE(game.Board, before.Board);
        QCOMPARE(game.Answer, before.Answer);
        QCOMPARE(game.Remain, before.Remain);
        // Each style starts SheetPicture rows further down the sheet.
        QCOMPARE(window->View().Picture().SheetTop(), std::int16_t(style * SheetPicture));
        const Rgb rgb = StyleAt(style).messageColor;
        QCOMPARE(window->View().Picture().MessageColor(), QColor(rgb.red, rgb.green, rgb.blue));
        const QFont& font = window->View().Picture().MessageFont();
        QVERIFY2(QFontDatabase::hasFamily(font.family()), qPrintable(font.family()));  // never a guessed name
        QVERIFY(font.bold());
        // The message's point size is the same number as CellSize.
        QCOMPARE(font.pointSize(), int(game.CellSize));
        VerifyMessage(*window, QStringLiteral("Perfect!!"));
    }

    void styleChangeKeepsACarriedTile() {
        auto window = StartWindow();
        ScriptGame(*window);
        QWindow* native = window->windowHandle();
        QTest::mousePress(native, Qt::LeftButton, {}, CellCentre(*window, 0, 4));
        QTest::mouseMove(native, CellCentre(*window, 2, 2));
        // The snapshot is taken mid-carry, after the tile has already left its cell.
        const GameState before = window->Game();
        window->SelectIndex(ChoiceList::Type, 3);
        const GameState& game = window->Game();
        QVERIFY(game.Dragging);
        QCOMPARE(game.HeldTile, before.HeldTile);
        QCOMPARE(game.Board, before.Board);
        QTest::mouseMove(native, CellCentre(*window, 2, 3));
        // The lookup uses style row 3, so a tile still drawn in the old style would fail here.
        QCOMPARE(ShownColumn(ShownBoard(*window), Sheet(*window), 3, 2, 3, game.CellSize), int(game.HeldTile));
    }

    // Codes that are no cell codes can only come from a hand-edited save file;
    // they are drawn as empty places, from inside the sheet.
    void unknownCodesDrawAsEmptyPlaces() {
        auto window = StartWindow();
        GameState& game = window->Game();
        // These codes are written straight into the board, without play. DrawBoard then redraws
        // every cell from them.
        game.Board[0][0] = 17;
        game.Board[0][1] = 190;
        game.Board[0][2] = 255;
        window->View().DrawBoard();
        const QImage shown = ShownBoard(*window);
        for (int col = 0; col < 3; ++col)
            QCOMPARE(ShownColumn(shown, Sheet(*window), 0, 0, col, game.CellSize), BlankColumn);
    }

private:
    // This is held only between init and cleanup.
    std::unique_ptr<ScratchDirectory> scratch_;
};

// QTEST_MAIN supplies main, creates the application object and runs every private slot as a test.
QTEST_MAIN(WindowPlayTest)
#include "window_play_test.moc"
