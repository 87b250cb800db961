// The window around the board: the lists, the keys, closing, the sizing and
// the saved position.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QFile>
#include <QWheelEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "testing/skip.h"
#include "ui/board/board_widget.h"
#include "ui/board/tile_style.h"
#include "ui/panel/caption_fit.h"
#include "ui/shared/key_table.h"
#include "window_harness.h"

using namespace flumox;
using namespace flumox::testing;

namespace {

// A game that no deal can produce: every new game overwrites it.
void MarkGame(Form1& window) {
    // Two markers that a deal has to replace: an empty answer grid and a remaining count of 77.
    window.Game().Answer = {};
    window.Game().Remain = 77;
}

// True only when both markers are gone, so a call that changes just one of the two fields does not
// pass for a deal.
bool GameWasDealt(Form1& window) {
    const GameState& game = window.Game();
    return game.Remain != 77 && game.Answer != Grid{};
}

template <typename T>
T* Control(Form1& window, const char* name) {
    // Looks the control up by its object name; qFatal ends the run with that name at once, rather
    // than letting a later null dereference crash with no hint.
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s", name);
    return control;
}

// The window is laid out for its cell size: the board view's drawing area is
// 16 cells square, and the inner area is as wide as the wider of panel and
// board view and ends at the board view's bottom.
void VerifyLaidOut(Form1& window) {
    const int cell = window.Game().CellSize;
    // The same range and evenness that the resize and saved-size tests below expect; for example
    // 22 passes, 21 and 42 fail.
    QVERIFY(cell >= 20 && cell <= 40 && cell % 2 == 0);
    BoardWidget& board = window.View();
    // With a cell of 22, the drawing area inside the board's frame must be exactly 352 by 352.
    QCOMPARE(board.contentsRect().size(), QSize(16 * cell, 16 * cell));
    const QWidget* panel = Control<QWidget>(window, "FrMenu");
    QCOMPARE(window.width(), qMax(board.width(), panel->width()));
    QCOMPARE(window.height(), board.y() + board.height());
    // The wider of the two sets the window width, so only the narrower one can be off centre.
    const QWidget* narrower = board.width() > panel->width() ? panel : static_cast<QWidget*>(&board);
    // Centred means equal margins: 2x + w = W. For W 356, w 300 and x 28 that is 56 + 300 - 356 =
    // 0; the one-pixel slack covers an odd difference in widths.
    QVERIFY(qAbs(2 * narrower->x() + narrower->width() - window.width()) <= 1);  // centred
    // The picture is kept in device pixels, so with a cell of 22 at a device pixel ratio of 1.5 it
    // must be 528 pixels wide.
    QCOMPARE(board.Picture().Pixels().width(), qRound(16 * cell * board.devicePixelRatioF()));
}

// A wheel turned over a widget; true when the widget took it.
bool TurnWheel(QWidget* over, QPoint angle) {
    // The wheel acts at the widget's centre; the global position comes from the same point, and
    // the pixel delta stays empty so only the angle counts.
    const QPointF at = QRectF(over->rect()).center();
    QWheelEvent event(at, over->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // sendEvent delivers synchronously, so the accepted flag read next is the widget's own answer;
    // Qt creates events accepted, and a widget that passes the wheel on clears it.
    QApplication::sendEvent(over, &event);
    return event.isAccepted();
}

}  // namespace

// Drives whole windows from StartWindow through real key, mouse and wheel events, then checks the
// game state, the layout and the save file.
class WindowFrameTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init and cleanup around each test function and around each row of a data-driven
    // one, so every run gets a new ScratchDirectory.
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    void choosingTheSameEntryInCodeStillDeals_data() {
        QTest::addColumn<int>("list");
        QTest::newRow("width") << int(ChoiceList::Width);
        QTest::newRow("height") << int(ChoiceList::Height);
    }

    // Choosing the entry already selected must still deal. Index 4 gives an area of 6, as the
    // index-plus-two pairing in the next test does too. Indices 7 and -1 are refused with false
    // and leave the selection where it was.
    void choosingTheSameEntryInCodeStillDeals() {
        QFETCH(int, list);
        auto window = StartWindow();
        const auto which = static_cast<ChoiceList>(list);
        MarkGame(*window);
        QVERIFY(window->SelectIndex(which, window->SelectedIndex(which)));
        QVERIFY(GameWasDealt(*window));
        MarkGame(*window);
        QVERIFY(window->SelectIndex(which, 4));
        QVERIFY(GameWasDealt(*window));
        QCOMPARE(int(which == ChoiceList::Width ? window->Game().AreaWidth : window->Game().AreaHeight), 6);
        QVERIFY(!window->SelectIndex(which, 7));
        QVERIFY(!window->SelectIndex(which, -1));
        QCOMPARE(window->SelectedIndex(which), 4);
    }

    // Each arrow press in a closed list moves one entry and deals at once. The rows show the
    // pairing height = index + 2: 2 gives 4, 3 gives 5, and back up to 2 gives 4 again.
    void everyArrowStepInAClosedListDeals() {
        auto window = StartWindow();
        auto* list = Control<QComboBox>(*window, "CmHeight");
        list->setFocus();
        for (const auto& [key, index, height] :
             {std::tuple{Qt::Key_Down, 2, 4}, std::tuple{Qt::Key_Down, 3, 5}, std::tuple{Qt::Key_Up, 2, 4}}) {
            MarkGame(*window);
            QTest::keyClick(list, key);
            QCOMPARE(list->currentIndex(), index);
            QCOMPARE(int(window->Game().AreaHeight), height);
            QVERIFY(GameWasDealt(*window));
        }
    }

    // The effect column is either deal, close, or the object name of the control that must take
    // the focus. A modifiers value of 0 means none.
    void keys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Enter on a list starts") << "CmWidth" << int(Qt::Key_Return) << 0 << "deal";
        QTest::newRow("keypad Enter starts") << "CmType" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "deal";
        QTest::newRow("Enter on START") << "CbStart" << int(Qt::Key_Return) << 0 << "deal";
        QTest::newRow("Enter on END closes") << "CbEnd" << int(Qt::Key_Return) << 0 << "close";
        QTest::newRow("Esc closes") << "CmHeight" << int(Qt::Key_Escape) << 0 << "close";
        QTest::newRow("Alt+S starts") << "CmType" << int(Qt::Key_S) << int(Qt::AltModifier) << "deal";
        QTest::newRow("Alt+E closes") << "CmType" << int(Qt::Key_E) << int(Qt::AltModifier) << "close";
        QTest::newRow("Alt+T") << "CbEnd" << int(Qt::Key_T) << int(Qt::AltModifier) << "CmType";
        QTest::newRow("Alt+W") << "CbEnd" << int(Qt::Key_W) << int(Qt::AltModifier) << "CmWidth";
        QTest::newRow("Alt+H") << "CmType" << int(Qt::Key_H) << int(Qt::AltModifier) << "CmHeight";
    }

    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        auto window = StartWindow();
        auto* focused = Control<QWidget>(*window, focus.toLatin1().constData());
        focused->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        MarkGame(*window);
        // Sent through the native window handle rather than to the focused widget, so shortcuts
        // and access keys pass through the window's own event path.
        QTest::keyClick(window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (effect == QLatin1String("deal")) {
            QTRY_VERIFY(GameWasDealt(*window));  // a button's access key clicks after a short flash
            QVERIFY(window->isVisible());
        } else if (effect == QLatin1String("close")) {
            QTRY_VERIFY(!window->isVisible());
            // A full save, 39 items as ReadSaveFile returns them, shows the close went through
            // saving.
            QCOMPARE(ReadSaveFile().size(), 39);
        } else {
            // An access key to a list only moves the focus, so the marked game must remain.
            QCOMPARE(QApplication::focusWidget(), Control<QWidget>(*window, effect.toLatin1().constData()));
            QVERIFY(!GameWasDealt(*window));
        }
    }

    // The board comes last, after the panel, and a further Tab leaves it again.
    void tabGoesThroughThePanelInOrder() {
        auto window = StartWindow();
        // Pict is the board. The final CmType shows that Tab wraps from the board back to the
        // first list.
        const char* order[] = {"CmType", "CmWidth", "CmHeight", "CbStart", "CbEnd", "Pict", "CmType"};
        Control<QWidget>(*window, order[0])->setFocus();
        for (std::size_t step = 1; step < std::size(order); ++step) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[step]));
        }
    }

    // F1 shows the help beside the game; Esc there closes the help, not the game.
    void f1ShowsHowToPlayAndEscClosesOnlyIt() {
        auto window = StartWindow();
        QTest::keyClick(window.get(), Qt::Key_F1);
        auto* help = window->findChild<QDialog*>(QStringLiteral("HelpWindow"));
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // Not modal, so the game window stays usable while the help is open.
        QVERIFY(!help->isModal());
        auto* text = help->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
        // Every row of the key table, its keys and what they do.
        const QString shown = text->toPlainText();
        for (const KeyRow& row : KeyTable()) {
            QVERIFY2(shown.contains(KeyNames(row)), qPrintable(KeyNames(row)));
            QVERIFY2(shown.contains(KeyEffect(row)), qPrintable(KeyEffect(row)));
        }
        // The text has the keyboard, and its keys scroll it.
        QCOMPARE(help->focusWidget(), text);
        // A height of 160 pixels forces the text to overflow, so PageDown has something to scroll.
        help->resize(help->width(), 160);
        QApplication::processEvents();
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
        QTest::keyClick(text, Qt::Key_PageDown);
        QVERIFY(text->verticalScrollBar()->value() > 0);
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(window->isVisible());
        // The save is written only when the game closes, so no file here proves that Esc closed
        // only the help.
        QVERIFY(!QFile::exists(scratch_->SaveFilePath()));  // the game was not closed, so nothing was saved
    }

    void listsExplainThemselvesInTooltips() {
        auto window = StartWindow();
        auto* styles = Control<QComboBox>(*window, "CmType");
        for (int style = 0; style < styles->count(); ++style) {
            // Each style's entry carries its own tooltip, which must begin with the entry's text
            // followed by a colon and a space.
            const QString tip = styles->itemData(style, Qt::ToolTipRole).toString();
            QVERIFY2(tip.startsWith(styles->itemText(style) + QStringLiteral(": ")), qPrintable(tip));
        }
        for (const char* list : {"CmWidth", "CmHeight"})
            QVERIFY(Control<QComboBox>(*window, list)->toolTip().contains(QStringLiteral("new game")));
    }

    void closingSavesOnceWhateverAsksAgain() {
        auto window = StartWindow();
        QVERIFY(window->close());
        QCOMPARE(ReadSaveFile().size(), 39);
        // The file is removed after the first save, so a second save of any kind would create it
        // again, and the last check would see it.
        QFile::remove(QStringLiteral("Flumox.dat"));
        window->close();
        window->ShutDown();
        // invokeMethod with a direct connection emits aboutToQuit synchronously, just as quitting
        // would.
        QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
        QVERIFY2(!QFile::exists(QStringLiteral("Flumox.dat")), "saved a second time");
    }

    void quittingWithoutClosingStillSaves() {
        auto window = StartWindow();
        QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
        QCOMPARE(ReadSaveFile().size(), 39);
    }

    void closingPutsACarriedTileBack() {
        auto window = StartWindow();
        ScriptGame(*window);
        QWindow* native = window->windowHandle();
        const GameState before = window->Game();
        QTest::mousePress(native, Qt::LeftButton, {}, CellCentre(*window, 0, 6));
        QTest::mouseMove(native, CellCentre(*window, 7, 7));
        // Releasing over another tile is refused, so the tile is still carried when the window
        // closes.
        QTest::mouseRelease(native, Qt::LeftButton, {}, CellCentre(*window, 0, 8));  // on a tile: refused
        QVERIFY(window->Game().Dragging);
        window->close();
        const GameState& game = window->Game();
        QVERIFY(!game.Dragging);
        QCOMPARE(game.Board, before.Board);
        QCOMPARE(game.Remain, before.Remain);
        // The saved file is checked as well, so the tile must be back on the board before the save
        // is written, not just in memory.
        QCOMPARE(ReadSaveFile().at(7),
                 QStringLiteral("aaaaaaaaaaaaaaaa").replace(0, 11, QStringLiteral("BaEaDaGaJaM")));
    }

    void closingWhileMinimisedRestoresFirst() {
        auto window = StartWindow();
        window->resize(600, 600);
        const std::int16_t cell = window->Game().CellSize;
        const QSize size = window->size();
        window->showMinimized();
        QVERIFY(window->isMinimized());
        // Minimising must not change the cell size, even though the window's area shrinks.
        QCOMPARE(window->Game().CellSize, cell);
        window->close();
        QVERIFY(!window->isMinimized());
        QCOMPARE(window->size(), size);
        // value(6) yields an empty string when the entry is missing. The cell size is saved with a
        // space on each side, for example " 22 ".
        QCOMPARE(ReadSaveFile().value(6), QStringLiteral(" %1 ").arg(cell));
    }

    void minimiseAndRestoreKeepTheLayout() {
        auto window = StartWindow();
        window->resize(500, 560);
        const std::int16_t cell = window->Game().CellSize;
        const QSize size = window->size();
        window->showMinimized();
        window->showNormal();
        QCOMPARE(window->Game().CellSize, cell);
        QCOMPARE(window->size(), size);
        // After restoring, the layout must match the cell size that was kept, not be recomputed
        // from the minimised size.
        VerifyLaidOut(*window);
    }

    void resizingSnapsToAnEvenCellSize_data() {
        // Inner sizes in logical pixels; the board view has a border of 2 pixels
        // and stands 48 pixels down.
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<int>("cellSize");
        // For example, inner(22, 22) is 356 by 404: a 2-pixel border on each side, plus the 48
        // pixels above the board.
        auto inner = [](int across, int down) { return QSize(4 + 16 * across, 52 + 16 * down); };
        // 355 - 4 leaves 351 pixels, 21.9 cells across; the odd fit of 21 is rounded up to the
        // even 22, although 16 × 22 = 352 overhangs by a pixel.
        QTest::newRow("fit of 21 goes up to 22") << inner(21, 21) + QSize(15, 15) << 22;
        QTest::newRow("fit of 22 stays") << inner(22, 22) << 22;
        // The smaller fit of the two directions wins: 20 cells down beats 40 across.
        QTest::newRow("wider only: the height decides") << inner(40, 20) << 20;
        QTest::newRow("taller only: the width decides") << inner(26, 38) << 26;
        QTest::newRow("smaller than the smallest") << QSize(40, 40) << 20;
        QTest::newRow("larger than the largest") << QSize(2000, 2000) << 40;
    }

    void resizingSnapsToAnEvenCellSize() {
        QFETCH(QSize, asked);
        QFETCH(int, cellSize);
        auto window = StartWindow();
        window->resize(asked);
        QCOMPARE(int(window->Game().CellSize), cellSize);
        VerifyLaidOut(*window);
    }

    void savedCellSizeIsBroughtIntoRangeAndEven_data() {
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("used");
        // A saved size is brought in the same way as a resize: odd values round up, and values
        // outside the range are clamped to 20 or 40.
        QTest::newRow("odd") << 21 << 22;
        QTest::newRow("too large") << 100 << 40;
        QTest::newRow("zero") << 0 << 20;
        QTest::newRow("even") << 30 << 30;
    }

    void savedCellSizeIsBroughtIntoRangeAndEven() {
        QFETCH(int, saved);
        QFETCH(int, used);
        // Written before StartWindow, so the window reads it while starting up.
        WriteSaveFile(SaveLines(saved));
        auto window = StartWindow();
        QCOMPARE(int(window->Game().CellSize), used);
        VerifyLaidOut(*window);
    }

    void savedPositionIsUsedOnlyWhenOnAScreen_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("used");
        // Positive values keep a leading space and negatives start with the minus sign, as the
        // save file entries do.
        QTest::newRow("on the screen") << " 1500 "
                                       << " 1200 " << true;
        // 40000 is greater than 32767, the largest signed 16-bit value.
        QTest::newRow("beyond 16 bits of twips") << " 40000 "
                                                 << " 1200 " << false;
        QTest::newRow("far above") << " 1500 "
                                   << "-9000000 " << false;
        QTest::newRow("title bar above the screen") << " 1500 "
                                                    << "-300 " << false;
    }

    void savedPositionIsUsedOnlyWhenOnAScreen() {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(bool, used);
        WriteSaveFile(SaveLines(20, left, top));
        auto window = StartWindow();
        const int twips = window->TwipsX();
        if (used) {
            // A position in twips is divided by the window's twips per pixel; the top uses TwipsY,
            // not TwipsX.
            QCOMPARE(window->pos(), QPoint(left.trimmed().toInt() / twips, top.trimmed().toInt() / window->TwipsY()));
        }
        const QRect frame = window->frameGeometry();
        bool onAScreen = false;
        for (const QScreen* screen : QGuiApplication::screens())
            onAScreen |= screen->availableGeometry().intersects(frame);
        QVERIFY(onAScreen);
        // Even when the position is refused, the rest of the file is still used: the width index
        // and a slot on the board come from it.
        QCOMPARE(window->SelectedIndex(ChoiceList::Width), 1);  // the rest of the file was read
        QCOMPARE(window->Game().Board[6][6], CellSlot);
        // The stored left position follows where the window really stands, not a refused saved
        // value.
        QCOMPARE(window->LeftTwips(), double(window->x() * twips));
    }

    void wheelMovesOnlyAFocusedList() {
        auto window = StartWindow();
        auto* list = Control<QComboBox>(*window, "CmHeight");
        Control<QWidget>(*window, "CbStart")->setFocus();
        QTRY_VERIFY(!list->hasFocus());
        const int index = list->currentIndex();

        // Without the focus: nothing chosen, nothing dealt, and the list leaves
        // the wheel to the window (the toolkit hands an ignored wheel to the parent).
        MarkGame(*window);
        // A wheel event that is not accepted goes on to the parent in Qt, so an unfocused list
        // must ignore it.
        QVERIFY(!TurnWheel(list, QPoint(0, -120)));
        QCOMPARE(list->currentIndex(), index);
        QVERIFY(!GameWasDealt(*window));
        QVERIFY(!list->hasFocus());

        // With it: one entry and one new game per notch, fine wheels added up.
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        const struct {
            QPoint angle;
            int index;
        } turns[] = {{{0, -120}, index + 1}, {{0, -60}, index + 1}, {{0, -60}, index + 2}, {{0, 120}, index + 1}};
        for (const auto& turn : turns) {
            MarkGame(*window);
            QVERIFY(TurnWheel(list, turn.angle));
            QCOMPARE(list->currentIndex(), turn.index);
            // A deal is expected for every turn except the first half notch, which leaves the
            // index unchanged.
            QCOMPARE(GameWasDealt(*window), turn.angle.y() != -60 || turn.index == index + 2);
        }
    }

    // A window manager often resizes the window before it names the state
    // the size belongs to: a resize just before the state is undone with it,
    // one the player made earlier stands.
    void fullScreenIsUndoneAtOnce_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("resizedOnTheWay");
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << false;
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << false;
        QTest::newRow("full screen, resized on the way") << int(Qt::WindowFullScreen) << true;
        QTest::newRow("maximised, resized on the way") << int(Qt::WindowMaximized) << true;
    }

    void fullScreenIsUndoneAtOnce() {
        QFETCH(int, state);
        QFETCH(bool, resizedOnTheWay);
        auto window = StartWindow();
        const QRect before = window->geometry();
        const std::int16_t cellBefore = window->Game().CellSize;
        window->resize(500, 560);
        // Longer than the window waits for a window manager to name its state.
        if (!resizedOnTheWay) QTest::qWait(600);
        const std::int16_t cell = resizedOnTheWay ? cellBefore : window->Game().CellSize;
        const QRect place = resizedOnTheWay ? before : window->geometry();
        window->setWindowState(Qt::WindowStates(state));
        // The window drops full screen or maximised at once, without waiting for any further
        // action.
        QTRY_COMPARE(window->windowState(), Qt::WindowNoState);
        QTRY_COMPARE(window->geometry(), place);
        QCOMPARE(window->Game().CellSize, cell);
        VerifyLaidOut(*window);
    }

    // The labels' boxes come from the twips table; where the font they were
    // measured for and its look-alike are missing, the caption is set smaller
    // rather than cut off.
    void captionsFitWithoutTheirFont() {
        const QStringList installed = QFontDatabase::families();
        // Accepts installed families other than the base family and its first fallback, so the
        // choice falls on a font that the labels were not measured for.
        auto without = [&](std::string_view family) {
            if (family == BaseFontFamily || family == FallbackFontFamilies[0]) return false;
            return installed.contains(QString::fromUtf8(family.data(), qsizetype(family.size())), Qt::CaseInsensitive);
        };
        const std::string_view family = ChooseBaseFamily(without);
        if (family.empty()) FLUMOX_QSKIP("no fallback font installed");
        QFont font(QString::fromUtf8(family.data(), qsizetype(family.size())));
        font.setBold(true);
        // 735 twips / 15 twips per pixel = 49 pixels.
        const qreal box = 735.0 / 15;  // LbHeight at 96 dots per inch
        // The ampersand marks the access key, which is not drawn, so it is not measured either.
        const qreal points = CaptionPoints(QStringLiteral("&Height"), font, box, 11.25);
        QVERIFY(points <= 11.25 && points > 6);
        qInfo("%s: %.2f points", family.data(), points);
        font.setPointSizeF(points);
        QVERIFY(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Height")) <= box);
        font.setPointSizeF(points + 0.25);
        // Only a caption that was shrunk must overflow a quarter point larger, which makes the
        // result the largest fit to within 0.25 points.
        if (points < 11.25) QVERIFY(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Height")) > box);
        // A caption that fits keeps the full size.
        QCOMPARE(CaptionPoints(QStringLiteral("&Type"), QFont(font.family(), 1), 1000, 11.25), 11.25);
    }

    void everyCaptionFitsItsBox() {
        auto window = StartWindow();
        for (const char* name : {"Label1", "LbWidth", "LbHeight"}) {
            auto* label = Control<QLabel>(*window, name);
            // The ampersand only underlines the access key, so it takes no width of its own.
            const QString shown = label->text().remove(QLatin1Char('&'));
            QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(), name);
            QVERIFY(label->font().pointSizeF() <= 11.25);
        }
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

// QTEST_MAIN supplies main, creates the application object that the windows need, and runs the
// private slots in their declared order, each data function before its test.
QTEST_MAIN(WindowFrameTest)
#include "window_frame_test.moc"
