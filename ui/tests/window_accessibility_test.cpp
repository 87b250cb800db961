// What a screen reader learns of the window, read through Qt's accessibility
// interface as an assistive tool would.
#include <cmath>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>

#include "ui/board/board_widget.h"
#include "ui/board/tile_style.h"
#include "ui/panel/focus_ring.h"
#include "ui/window/reader_keys.h"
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

// What a screen reader hears: each announcement the window makes (a
// notification, whatever has the focus), and the name of each cell the
// cursor's focus comes to. (The platform's accessibility bridge, which turns
// them into speech, is not there on the offscreen platform; the end-to-end
// test under Orca hears the real thing.)
class Announcements {
public:
    explicit Announcements(Form1& window) {
        QObject::connect(&window, &Form1::Announced, &window, [this](const QString& said) { texts_ << said; });
        QObject::connect(&window.View(), &BoardWidget::CursorMoved, &window, [this, &window](int row, int col) {
            texts_ << Accessible(&window.View())->child(row * BoardSize + col)->text(QAccessible::Name);
        });
    }
    QString Last() const { return texts_.isEmpty() ? QString() : texts_.last(); }
    int Count() const { return int(texts_.size()); }

private:
    QStringList texts_;
};

void Key(Form1& window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

double Luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

// The contrast ratio of two colours as the accessibility guidelines define it.
double ContrastRatio(QRgb one, QRgb other) {
    const double a = Luminance(one) + 0.05;
    const double b = Luminance(other) + 0.05;
    return a > b ? a / b : b / a;
}

}  // namespace

class WindowAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { scratch_ = std::make_unique<ScratchDirectory>(); }
    void cleanup() { scratch_.reset(); }

    // Each control is named for what it is for, labelled by its caption
    // where it has one, and has a role a reader knows. The window is a frame
    // named FLUMOX, which a reader's title command says; no part of it is a
    // frame too, which readers would take for a top-level window and ignore
    // the focus in. The board is a canvas: a reader names it without walking
    // its 256 cells.
    void everyControlSaysWhatItIsFor_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("described");
        QTest::newRow("window") << "Form1" << int(QAccessible::Window) << "FLUMOX"
                                << ""
                                << "";
        QTest::newRow("panel") << "FrMenu" << int(QAccessible::Grouping) << ""
                               << ""
                               << "";
        QTest::newRow("style list") << "CmType" << int(QAccessible::ComboBox) << "Type"
                                    << "Type"
                                    << "Tile style";
        QTest::newRow("width list") << "CmWidth" << int(QAccessible::ComboBox) << "Width"
                                    << "Width"
                                    << "Play area width";
        QTest::newRow("height list") << "CmHeight" << int(QAccessible::ComboBox) << "Height"
                                     << "Height"
                                     << "Play area height";
        QTest::newRow("start") << "CbStart" << int(QAccessible::Button) << "Start"
                               << ""
                               << "new game";
        QTest::newRow("end") << "CbEnd" << int(QAccessible::Button) << "End"
                             << ""
                             << "closes the window";
        QTest::newRow("board") << "Pict" << int(QAccessible::Canvas) << "Board"
                               << ""
                               << "play area";
    }
    void everyControlSaysWhatItIsFor() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, described);
        auto window = StartWindow();
        QObject* widget = window->objectName() == control ? window.get() : window->findChild<QObject*>(control);
        QVERIFY(widget);
        QCOMPARE(int(Accessible(widget)->role()), role);
        QCOMPARE(AccessibleText(widget, QAccessible::Name), name);
        if (!label.isEmpty()) QCOMPARE(LabelledBy(widget), QStringList{label});
        QVERIFY2(AccessibleText(widget, QAccessible::Description).contains(described),
                 qPrintable(AccessibleText(widget, QAccessible::Description)));
    }

    // A list's value is its entry, as a reader reads it (the text of a
    // closed list); the style list's entries describe their look.
    void listsExposeTheirValue() {
        auto window = StartWindow();
        auto* sizes = window->findChild<QComboBox*>(QStringLiteral("CmWidth"));
        QVERIFY(window->SelectIndex(ChoiceList::Width, 2));
        QCOMPARE(AccessibleText(sizes, QAccessible::Value), "4");
        QAccessibleTextInterface* text = Accessible(sizes)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), "4");
        auto* styles = window->findChild<QComboBox*>(QStringLiteral("CmType"));
        QCOMPARE(AccessibleText(styles, QAccessible::Value), "A");
        QAccessibleTableInterface* entries = Accessible(styles->view())->tableInterface();
        QVERIFY(entries);
        QCOMPARE(entries->cellAt(2, 0)->text(QAccessible::Name), "C");
        QVERIFY(entries->cellAt(2, 0)->text(QAccessible::Description).contains("wood"));
        // The player's choice of style is said with its look.
        Announcements heard(*window);
        styles->setFocus();
        QTest::keyClick(styles, Qt::Key_Down);
        QCOMPARE(heard.Last(), "Type B: raised gold bars on bevelled gold blocks.");
    }

    // A reader hears neither an open list nor its ends from the toolkit, and
    // a size's new value is lost behind the new game it deals: the window
    // says them.
    void listsSayWhatTheToolkitDoesNot() {
        auto window = StartWindow();
        Announcements heard(*window);
        auto* sizes = window->findChild<QComboBox*>(QStringLiteral("CmHeight"));
        sizes->setFocus();
        QTest::keyClick(sizes, Qt::Key_Down);
        QVERIFY2(heard.Last().startsWith("Height: 4. New game: play area 3 by 4."), qPrintable(heard.Last()));
        sizes->showPopup();
        QCOMPARE(heard.Last(), "Height list open: 4.");
        QTest::keyClick(sizes->view(), Qt::Key_End);
        QTest::keyClick(sizes->view(), Qt::Key_Down);
        QCOMPARE(heard.Last(), "End of the list.");
        QTest::keyClick(sizes->view(), Qt::Key_Home);
        QTest::keyClick(sizes->view(), Qt::Key_Up);
        QCOMPARE(heard.Last(), "Top of the list.");
        sizes->hidePopup();
        QCOMPARE(sizes->currentText(), "4");
    }

    // While a screen reader listens, keypad Enter is its Where Am I and does
    // nothing in the game: not on the shortcut check the toolkit sends before
    // the key (where an open list picks its entry), nor when the toolkit hands
    // the key back after the reader answered too late. Without a reader it is
    // Enter: the list picks the entry, the window deals a new game.
    void keypadEnterIsTheReadersWhileOneListens_data() {
        QTest::addColumn<bool>("inOpenList");
        QTest::addColumn<bool>("reader");
        QTest::newRow("open list, reader") << true << true;
        QTest::newRow("open list, no reader") << true << false;
        QTest::newRow("board, reader") << false << true;
        QTest::newRow("board, no reader") << false << false;
    }
    void keypadEnterIsTheReadersWhileOneListens() {
        QFETCH(bool, inOpenList);
        QFETCH(bool, reader);
        auto window = StartWindow();
        Announcements heard(*window);
        auto* sizes = window->findChild<QComboBox*>(QStringLiteral("CmWidth"));
        QWidget* target = &window->View();
        if (inOpenList) {
            sizes->setFocus();
            sizes->showPopup();
            sizes->view()->setCurrentIndex(sizes->model()->index(sizes->currentIndex() + 1, 0));
            target = sizes->view();
        } else {
            target->setFocus();
        }
        const int before = heard.Count();
        ReaderKeyGuard guard(nullptr, [reader] { return reader; });
        qApp->installEventFilter(&guard);
        // The check comes from the window system, before the reader hears of
        // the key (notify() keeps it spontaneous, as sendEvent() would not).
        QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Enter, Qt::KeypadModifier);
        QSpontaneKeyEvent::setSpontaneous(&check);
        qApp->notify(target, &check);
        QKeyEvent handedBack(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
        QApplication::sendEvent(target, &handedBack);
        const bool dealt = heard.Count() > before && heard.Last().contains("New game");
        QCOMPARE(dealt, !reader);
        if (inOpenList) QCOMPARE(sizes->view()->isVisible(), reader);
    }

    // The board is 16 x 16 cells, the cursor's cell the focused one, which
    // says where it is, what lies there and whether it is in the play area.
    // Neither the board nor a cell claims a table: a reader's table commands
    // would look for a table that is not there.
    void theBoardIsACanvasOfCells() {
        auto window = StartWindow();
        ScriptGame(*window);
        QAccessibleInterface* board = Accessible(&window->View());
        QCOMPARE(board->childCount(), 256);
        QVERIFY(!board->tableInterface());
        const auto cell = [board](int row, int col) { return board->child(row * BoardSize + col); };
        QAccessibleInterface* slot = cell(ScriptedGame::Top, ScriptedGame::Left);
        QCOMPARE(slot->role(), QAccessible::ListItem);
        QVERIFY(!slot->tableCellInterface());
        QCOMPARE(slot->parent(), board);
        QCOMPARE(slot->text(QAccessible::Name), "row 7, column 8: empty slot, in the play area.");
        QCOMPARE(board->indexOfChild(slot), ScriptedGame::Top * 16 + ScriptedGame::Left);
        QCOMPARE(cell(0, 4)->text(QAccessible::Name),
                 "row 1, column 5: tile with pipes right and down, outside the play area.");
        QVERIFY(!board->focusChild());

        window->View().setFocus(Qt::TabFocusReason);
        Key(*window, Qt::Key_Right);
        QAccessibleInterface* cursor = cell(0, 1);
        QCOMPARE(board->focusChild(), cursor);
        QVERIFY(cursor->state().focused);
        QVERIFY(cursor->state().selected);
        QVERIFY(!cell(0, 0)->state().focused);
        QVERIFY(!cell(0, 0)->state().selected);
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

    // The keyboard's steps said in words: the cell and what lies there, a
    // pick-up, a refusal and why, what a carried tile would meet, the
    // neighbours, the status, the edge, undo and redo, nothing to redo.
    void theKeyboardsStepsAreAnnounced() {
        auto window = StartWindow();
        ScriptGame(*window);
        window->View().setFocus(Qt::TabFocusReason);
        Announcements heard(*window);

        Key(*window, Qt::Key_Right);
        QCOMPARE(heard.Last(), "row 1, column 2: empty, outside the play area.");
        for (int step = 0; step < 3; ++step) Key(*window, Qt::Key_Right);
        QCOMPARE(heard.Last(), "row 1, column 5: tile with pipes right and down, outside the play area.");
        Key(*window, Qt::Key_Space);
        QCOMPARE(heard.Last(),
                 "Picked up tile with pipes right and down from row 1, column 5. 5 tiles left outside the play area.");
        Key(*window, Qt::Key_Right);
        Key(*window, Qt::Key_Right);
        const int before = heard.Count();
        Key(*window, Qt::Key_Space);
        Key(*window, Qt::Key_Space);
        QCOMPARE(heard.Last(),
                 "Cannot drop here: tile with pipes down and left lies on row 1, column 7. Carrying "
                 "tile with pipes right and down.");
        QCOMPARE(heard.Count(), before + 2);  // the same words again are heard again
        Key(*window, Qt::Key_S);
        QCOMPARE(heard.Last(),
                 "row 7, column 8: empty slot, in the play area. The carried tile here: right open, down open.");
        Key(*window, Qt::Key_N);
        QCOMPARE(heard.Last(),
                 "Around row 7, column 8: above, empty; right, empty slot; below, empty slot; left, empty.");
        Key(*window, Qt::Key_R);
        QCOMPARE(heard.Last(),
                 "5 tiles left outside the play area. Carrying tile with pipes right and down. Cursor on row 7, "
                 "column 8: empty slot, in the play area. The carried tile here: right open, down open.");
        Key(*window, Qt::Key_Space);
        QCOMPARE(heard.Last(),
                 "Put down tile with pipes right and down on row 7, column 8. 5 tiles left outside the play area.");
        QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(heard.Last(),
                 "Undone: tile with pipes right and down moved from row 7, column 8 to row 1, column 5. 6 tiles left "
                 "outside the play area.");
        QTest::keyClick(window->windowHandle(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY2(heard.Last().startsWith("Redone: tile with pipes right and down moved from row 1, column 5 to row 7"),
                 qPrintable(heard.Last()));
        Key(*window, Qt::Key_Home);
        Key(*window, Qt::Key_Home);
        QVERIFY2(heard.Last().startsWith("Edge of the board. row 7, column 1"), qPrintable(heard.Last()));
        Key(*window, Qt::Key_Return);
        QVERIFY2(heard.Last().startsWith("New game: play area 2 by 3."), qPrintable(heard.Last()));
        QTest::keyClick(window->windowHandle(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(heard.Last(), "Nothing to redo.");
    }

    // Ctrl+Z while carrying puts the tile back, and says so; nothing else is undone.
    void undoWhileCarryingOnlyPutsTheTileBack() {
        auto window = StartWindow();
        ScriptGame(*window);
        window->View().setFocus(Qt::TabFocusReason);
        Announcements heard(*window);
        Key(*window, Qt::Key_T);
        Key(*window, Qt::Key_Space);
        QVERIFY(window->Game().Dragging);
        QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(heard.Last(), "Put back tile with pipe left on row 1, column 3.");
        QVERIFY(!window->Game().Dragging);
        QCOMPARE(int(window->Game().Board[0][2]), int(LinkLeft));
        QCOMPARE(window->Game().Remain, std::int16_t{6});
    }

    // T and S search on from the top-left corner past the end of the board,
    // and say so; a jump further down the board says nothing of the kind.
    void aJumpPastTheEndSaysItWrapped() {
        auto window = StartWindow();
        ScriptGame(*window);
        window->View().setFocus(Qt::TabFocusReason);
        Announcements heard(*window);
        Key(*window, Qt::Key_T);
        QVERIFY2(heard.Last().startsWith("row 1, column"), qPrintable(heard.Last()));
        Key(*window, Qt::Key_S);
        QVERIFY2(heard.Last().startsWith("row 7, column 8: empty slot"), qPrintable(heard.Last()));
        Key(*window, Qt::Key_T);
        QCOMPARE(heard.Last(), "Wrapped to the top of the board.");
        QCOMPARE(window->View().Cursor().row, 0);
        Key(*window, Qt::Key_End);
        for (int row = 0; row < BoardSize; ++row) Key(*window, Qt::Key_Down);
        Key(*window, Qt::Key_S);
        QCOMPARE(heard.Last(), "Wrapped to the top of the board.");
        QCOMPARE(window->View().Cursor(), (CursorCell{ScriptedGame::Top, ScriptedGame::Left}));
    }

    // A full play area that does not fit says how many joins do not meet;
    // T and S with nothing to find say so.
    void aFullAreaThatDoesNotFitSaysSo() {
        auto window = StartWindow();
        ScriptGame(*window);
        Announcements heard(*window);
        static constexpr CellCode Turned[3][2] = {{4, 1}, {6, 3}, {12, 9}};
        PlayScriptedGame(*window, Turned);
        QCOMPARE(window->Game().Remain, std::int16_t{0});
        QVERIFY2(heard.Last().endsWith("Every tile is in, but 6 joins do not meet."), qPrintable(heard.Last()));
        // Nothing left to jump to is said too.
        window->View().setFocus(Qt::TabFocusReason);
        Key(*window, Qt::Key_T);
        QCOMPARE(heard.Last(), "No tile left outside the play area.");
        Key(*window, Qt::Key_S);
        QCOMPARE(heard.Last(), "No empty slot in the play area.");
    }

    void theResultIsAnnounced() {
        auto window = StartWindow();
        ScriptGame(*window);
        Announcements heard(*window);
        PlayScriptedGame(*window, ScriptedGame::AnswerRows);
        QCOMPARE(heard.Last(),
                 "Put down tile with pipes left and up on row 9, column 9. Perfect!! The tiles lie as "
                 "they were built. Press Enter or double-click for a new game.");
    }

    // The keyboard's focus is always visible: a dark ring of two pixels
    // round the list or button that has it, 3:1 or more against what is
    // there without it, in every tile style and from the first paint.
    void theFocusIsRingedInEveryStyle() {
        auto window = StartWindow();
        auto* ring = window->findChild<FocusRing*>(QStringLiteral("FocusRing"));
        QVERIFY(ring);
        QCOMPARE(ring->Around(), window->findChild<QWidget*>(QStringLiteral("CmType")));
        for (int style = 0; style < StyleCount; ++style) {
            QVERIFY(window->SelectIndex(ChoiceList::Type, style));
            for (const char* name : {"CmType", "CmWidth", "CmHeight", "CbStart", "CbEnd"}) {
                auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
                window->View().setFocus();
                QApplication::processEvents();
                const QImage without = window->grab().toImage();
                control->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                const QImage with = window->grab().toImage();
                const qreal ratio = with.devicePixelRatio();
                const QRect box(control->mapTo(window.get(), QPoint(0, 0)), control->size());
                // Both pixels of the ring's width, at the middle of each side.
                for (int out = FocusRing::RingGap + 1; out <= FocusRing::RingGap + FocusRing::RingWidth; ++out) {
                    for (const QPoint at :
                         {QPoint(box.center().x(), box.top() - out), QPoint(box.center().x(), box.bottom() + out),
                          QPoint(box.left() - out, box.center().y()), QPoint(box.right() + out, box.center().y())}) {
                        const QPoint device = (QPointF(at) * ratio).toPoint();
                        const double contrast = ContrastRatio(with.pixel(device), without.pixel(device));
                        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1 in style %2 at %3,%4: %5")
                                                                 .arg(QString::fromLatin1(name))
                                                                 .arg(style)
                                                                 .arg(at.x())
                                                                 .arg(at.y())
                                                                 .arg(contrast)));
                    }
                }
            }
        }
        window->View().setFocus();
        QApplication::processEvents();
        QVERIFY(ring->isHidden());
    }

    // A new cell size centres the panel again: the ring goes with the control.
    void theRingFollowsARelayout() {
        auto window = StartWindow();
        auto* ring = window->findChild<FocusRing*>(QStringLiteral("FocusRing"));
        QVERIFY(ring);
        const int margin = FocusRing::RingGap + FocusRing::RingWidth;
        for (const char* name : {"CmWidth", "CbEnd"}) {
            auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
            control->setFocus(Qt::TabFocusReason);
            for (const std::int16_t cell : {40, 28, 20, 36}) {
                window->Game().CellSize = cell;
                window->Relayout();
                QApplication::processEvents();
                const QRect box(control->mapTo(window.get(), QPoint(0, 0)), control->size());
                QCOMPARE(ring->geometry(), box.adjusted(-margin, -margin, margin, margin));
                QVERIFY(ring->isVisible());
            }
        }
    }

private:
    std::unique_ptr<ScratchDirectory> scratch_;
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
