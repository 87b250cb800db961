#include "ui/window/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <utility>

#include "desktop/exit_save.h"
#include "ui/board/art_loading.h"
#include "ui/board/board_announcer.h"
#include "ui/board/board_assist.h"
#include "ui/board/board_play.h"
#include "ui/board/board_status.h"
#include "ui/board/board_widget.h"
#include "ui/window/game_menu.h"
#include "ui/window/help_window.h"
#include "ui/window/key_table.h"
#include "ui/window/save_failure_dialog.h"
#include "ui/window/screen_fit.h"
#include "ui/window/screen_watch.h"
#include "ui/window/twips.h"

namespace flumox {
namespace {

// The board view's first place in the window, in twips; the layout sets all
// but its top from the cell size.
constexpr TwipsRect PictPlace{0, 720, 2580, 2580};

// The window's inner size until the first layout replaces it.
constexpr std::int32_t FirstInnerWidth = 8145;
constexpr std::int32_t FirstInnerHeight = 3870;

// An odd cell size from a save file takes a second round of layout; a platform
// that refuses the size asked for, a third.
constexpr int MaxLayoutRounds = 3;

// The window is normal or minimised and nothing else where the platform lets
// it be: a window manager that makes it full-screen or maximised anyway (a key
// of its own, a double-click on the title) is undone at once, and the size it
// gave is never laid out. A Wayland compositor's state is followed instead.
constexpr Qt::WindowStates ForeignStates = Qt::WindowFullScreen | Qt::WindowMaximized;
// Long enough for a window manager to name the state that its size belongs to.
constexpr int ForeignChangeMs = 250;

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), baseFamily_(BaseFontFamilyInstalled()), panel_(this, baseFamily_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("FLUMOX"));
    // Normal or minimised only: the window's size belongs to the board.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(LoadWindowIcon());
    foreignChangeEnd_.setSingleShot(true);
    foreignChangeEnd_.setInterval(ForeignChangeMs);
    connect(&foreignChangeEnd_, &QTimer::timeout, this, &Form1::EndForeignChange);
    BuildBoardView();
    ConnectEvents();
    connect(new ScreenWatch(*this), &ScreenWatch::Changed, this, &Form1::FitToScreen);
}

Form1::~Form1() { ExitSave::Disarm(session_); }

void Form1::BuildBoardView() {
    Pict = new BoardWidget(session_.Game(), baseFamily_, this);
    play_ = new BoardPlay(*Pict, session_);
    assist_ = new BoardAssist(*Pict, session_, play_->Announcer());
    menu_ = new GameMenu(*this, *Pict, *assist_);
    connect(play_, &BoardPlay::Announced, this, &Form1::Announced);
    // Every step of play is announced: a move, a new game, an undo or redo.
    connect(play_, &BoardPlay::Announced, &autosave_, &AutosaveDriver::Changed);
    backdrop_ = new QWidget(this);
    backdrop_->setObjectName(QStringLiteral("BoardBackdrop"));
    QPalette colors = backdrop_->palette();
    colors.setColor(QPalette::Window, Pict->palette().color(QPalette::Window));
    backdrop_->setPalette(colors);
    backdrop_->setAutoFillBackground(true);
    backdrop_->hide();
}

void Form1::ConnectEvents() {
    for (ChoiceList list : ChoiceLists)
        // The player's choice goes through the same handling as a choice made in code.
        connect(panel_.ListFor(list), &QComboBox::currentIndexChanged, this,
                [this, list](int index) { session_.Choices().SelectIndex(list, index); });
    // A new style deals nothing, so nothing else would tell a screen reader
    // the player's choice: the entry and its look are said.
    connect(panel_.CmType, &QComboBox::currentIndexChanged, this, [this](int index) {
        play_->Announcer().Announce(
            tr("Type %1.").arg(panel_.CmType->itemData(index, Qt::AccessibleDescriptionRole).toString()));
    });
    connect(panel_.CbStart, &QPushButton::clicked, this, [this] { session_.DealAgain(); });
    connect(panel_.CbEnd, &QPushButton::clicked, this, &QWidget::close);

    // The board last in the Tab order, after END.
    setTabOrder(panel_.CbEnd, Pict);
    ConnectShortcuts();

    // The session ending saves and closes the window, asking nothing: nobody
    // may be left to answer. A quit that bypasses the window still saves.
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        ShutDown(CloseRoute::Outside);
        close();
    });
#endif
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { ShutDown(CloseRoute::Outside); });
}

// The key table's shortcuts, window-wide whether the board or a control has
// the focus (an open list's popup is a window of its own and keeps its keys),
// with the platform's own bindings for undo and redo added.
void Form1::ConnectShortcuts() {
    const auto shortcut = [this](KeyAction action, std::optional<QKeySequence::StandardKey> standard) {
        QList<QKeySequence> keys = KeySequences(RowFor(action));
        if (standard)
            for (const QKeySequence& key : QKeySequence::keyBindings(*standard))
                if (!keys.contains(key)) keys << key;
        auto* made = new QShortcut(this);
        made->setKeys(keys);
        return made;
    };
    connect(shortcut(KeyAction::Undo, QKeySequence::Undo), &QShortcut::activated, this, [this] { play_->Undo(); });
    connect(shortcut(KeyAction::Redo, QKeySequence::Redo), &QShortcut::activated, this, [this] { play_->Redo(); });
    connect(shortcut(KeyAction::ShowHelp, std::nullopt), &QShortcut::activated, this, &Form1::ShowHelp);
}

void Form1::ShowHelp() {
    if (!help_) help_ = new HelpWindow(this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void Form1::PlaceControls() {
    panel_.Place(twipsX_, twipsY_);
    Pict->setGeometry(PixelsFromTwips(PictPlace.left, twipsX_), PixelsFromTwips(PictPlace.top, twipsY_),
                      PixelsFromTwips(PictPlace.width, twipsX_), PixelsFromTwips(PictPlace.height, twipsY_));
    resize(PixelsFromTwips(FirstInnerWidth, twipsX_), PixelsFromTwips(FirstInnerHeight, twipsY_));
}

void Form1::StartUp() {
    const QScreen* display = screen();
    twipsX_ = TwipsPerPixel(display ? display->logicalDotsPerInchX() : 0.0);
    twipsY_ = TwipsPerPixel(display ? display->logicalDotsPerInchY() : 0.0);
    PlaceControls();
    Game().CellSize = SmallestCellSize;
    savedPosition_ = session_.Restore(ClockSeed());
    if (!PlatformPlacesWindows())
        placeFromStart_ = WindowPlace{static_cast<double>(savedPosition_.leftTwips.value_or(0)),
                                      static_cast<double>(savedPosition_.topTwips.value_or(0))};
    Relayout();
    MoveToSavedPosition();
    FitToScreen();
    RememberPosition();
    play_->Announcer().Describe();
    ExitSave::Arm(session_);
    session_.BeginSavingDuringPlay();
}

void Form1::ShutDown(CloseRoute route) {
    if (!session_.BeginShutDown(*Pict)) return;
    // The saved position is that of the normal window; restoring lays it out again at once.
    if (isMinimized()) showNormal();
    RememberPosition();
    session_.SaveUntilDone(route, *this);
    ExitSave::Disarm(session_);
}

SaveFailureChoice Form1::Ask(const std::filesystem::path& file, const std::string& reason) {
    return AskAfterFailedSave(this, QString::fromStdString(file.string()), QString::fromStdString(reason));
}

void Form1::EndFromOutside() {
    if (session_.EndedFromOutside()) return;
    session_.EndFromOutside();
    // Ends a question on show, so that its own save loop makes the last try.
    if (QWidget* question = QApplication::activeModalWidget()) question->close();
    ShutDown(CloseRoute::Outside);
}

// Shown without the list reporting a change: the handling runs once, from
// the choice itself, also for the entry already shown.
void Form1::ShowChoice(ChoiceList list, int index) {
    QComboBox* combo = panel_.ListFor(list);
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
}

BoardView& Form1::DealtOn() { return *Pict; }

void Form1::GameDealt() { play_->Announcer().Announce(NewGameText(Game())); }

void Form1::ApplyTileStyle() {
    Pict->ApplyStyle(panel_.CmType->currentIndex());
    autosave_.Changed();
}

double Form1::LeftTwips() const {
    if (placeFromStart_) return placeFromStart_->leftTwips;
    const auto& saved = savedPosition_.leftTwips;
    return saved ? *saved : static_cast<double>(x()) * twipsX_;
}

double Form1::TopTwips() const {
    if (placeFromStart_) return placeFromStart_->topTwips;
    const auto& saved = savedPosition_.topTwips;
    return saved ? *saved : static_cast<double>(y()) * twipsY_;
}

// A minimised window's place is not where it comes back; ShutDown restores the
// window before it saves, the exit save keeps the last normal place.
void Form1::RememberPosition() {
    if (!isMinimized()) session_.RememberPlace({LeftTwips(), TopTwips()});
}

void Form1::MoveToSavedPosition() {
    const auto [left, top] = std::exchange(savedPosition_, {});
    if (!left && !top) return;
    const QPoint target(left ? PixelsFromTwips(*left, twipsX_) : x(), top ? PixelsFromTwips(*top, twipsY_) : y());
    if (TopEdgeOnAScreen(QRect(target, frameGeometry().size()))) move(target);
}

WindowParts Form1::Parts() { return {*this, *Pict, *panel_.FrMenu, twipsX_, twipsY_}; }

void Form1::Relayout() {
    if (InLayout) return;
    InLayout = true;
    std::int16_t laidOut = 0;
    for (int round = 0; round < MaxLayoutRounds; ++round) {
        laidOut = ClampCellSize(Game().CellSize);
        Game().CellSize = laidOut;
        const WindowMeasures before = MeasureWindow(Parts());
        ApplyLayout(Parts(), LayoutFor(laidOut, before), before);
        // The fit that the resize asks for, made here at once: the window
        // system may confirm the new size only later. It differs from the
        // size just laid out when that was odd, or when the window did not get
        // the size asked for; then the board view is laid out again, so that
        // it always holds exactly 16 cells of the size drawn.
        const std::int16_t fitted = CellSizeToFit(MeasureWindow(Parts()));
        if (fitted == laidOut) break;
        Game().CellSize = fitted;
    }
    Game().CellSize = laidOut;
    InLayout = false;
    ShowCellSize();
}

// The board drawn again at the cell size laid out, its message in as many points.
void Form1::ShowCellSize() {
    Pict->FollowCellSize(Game().CellSize);
    Pict->DrawBoard();
    autosave_.Changed();
}

int Form1::BoardTop() const { return PixelsFromTwips(PictPlace.top, twipsY_); }

// A window larger than the available area of its screen (a cell size saved on
// a larger screen or at a smaller scale, or a scale that grew) gives way to the
// largest cell size whose window fits; where the platform places windows, the
// frame then goes onto the area, its title bar first.
void Form1::FitToScreen() {
    // While a window manager changes the state, the frame and the size are its own.
    if (InLayout || isMinimized() || foreignChange_ || (windowState() & ForeignStates) || BeyondLargestLayout()) return;
    const QScreen* display = screen();
    if (!display) return;
    const QRect area = display->availableGeometry();
    const std::int16_t fitted =
        CellSizeForScreen(Game().CellSize, MeasureWindow(Parts()), {area.width(), area.height()});
    if (fitted != Game().CellSize) {
        Game().CellSize = fitted;
        Relayout();
    }
    const QRect frame = frameGeometry();
    if (PlatformPlacesWindows() && !area.contains(frame)) move(KeptOnScreen(frame, area));
}

// On Wayland the compositor's size stands. A maximised or full-screen size
// must be kept exactly: the board is laid out inside it, centred, and the
// normal cell size is what the save keeps. Any other size is offered, and
// answered with the largest layout no larger than it: the window never asks
// for more than it was offered. A size beyond every board may be an imposed
// one whose state has not come in yet (as at a kiosk's first full screen), so
// it is answered only once the compositor's events of the moment are in.
void Form1::FollowCompositor() {
    if (InLayout || isMinimized()) return;
    if (windowState() & ForeignStates) {
        // The session saves the normal cell size, and the window goes back to it.
        if (!session_.NormalCellSize()) session_.KeepNormalCellSize(Game().CellSize);
        Game().CellSize = LayOutInImposedSize(Parts(), *backdrop_, BoardTop());
        ShowCellSize();
        return;
    }
    if (const std::optional<std::int16_t> normal = session_.NormalCellSize()) {
        // Back from an imposed size, which may still stand: the normal board
        // is laid out, whose size the compositor then offers.
        LeaveImposedSize(Parts(), *backdrop_, BoardTop());
        Game().CellSize = *normal;
        session_.KeepNormalCellSize(std::nullopt);
    } else {
        const WindowMeasures measures = MeasureWindow(Parts());
        const SizeHints largest = SnapSizeHints(measures);
        if (width() > largest.across.maximum || height() > largest.down.maximum) {
            AwaitForeignChange();
            return;
        }
        if (foreignChange_) return;
        Game().CellSize = CellSizeWithin(measures);
    }
    Relayout();
}

void Form1::FitCellSize() {
    if (isMinimized()) return;
    Game().CellSize = CellSizeToFit(MeasureWindow(Parts()));
    Relayout();
}

void Form1::closeEvent(QCloseEvent* event) {
    // Every close that comes here is the player's (close button, Alt+F4, END,
    // Esc); the routes from outside have saved before they close.
    ShutDown(CloseRoute::Player);
    event->accept();
}

// A size beyond the size hints is never the player's drag: the window
// manager gives it on its way to a state of its own, often before it says
// which state, or a program asks for it. Which of the two is known only once
// the window manager's events of the moment have come in.
bool Form1::BeyondLargestLayout() const { return width() > maximumWidth() || height() > maximumHeight(); }

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!PlatformPlacesWindows()) return FollowCompositor();
    // During a layout the fit is made by the layout itself.
    if (InLayout || (windowState() & ForeignStates)) return;
    if (BeyondLargestLayout()) {
        AwaitForeignChange();
        return;
    }
    if (!foreignChange_) FitCellSize();
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (!PlatformPlacesWindows()) return FollowCompositor();
    if (windowState() & ForeignStates) {
        AwaitForeignChange();
        setWindowState(windowState() & ~ForeignStates);
        // The size is laid out again from the cell size, which the full
        // screen never changed, and the window goes back to its normal place;
        // the window manager takes both after it has undone its state.
        Relayout();
        ReturnToNormalPlace();
        return;
    }
    // Restored from a foreign state: laid out just above.
    if (foreignChange_) return;
    // Minimising and restoring come as a change of state, not of size.
    FitCellSize();
    FitToScreen();
}

// Until the window manager's change is over, the last normal place stays as it
// was, and a size beyond the hints is not laid out: asked for a size while it
// is still full screen, the window manager may keep it, and the place it had,
// for the normal window. The change is taken as over a moment after the last
// sign of it, since the window manager says nothing more.
void Form1::AwaitForeignChange() {
    foreignChange_ = true;
    foreignChangeEnd_.start();
}

void Form1::EndForeignChange() {
    foreignChange_ = false;
    if (!PlatformPlacesWindows()) {
        // Still normal: the size beyond every board was only offered.
        if (!(windowState() & ForeignStates)) {
            Game().CellSize = CellSizeWithin(MeasureWindow(Parts()));
            Relayout();
        }
        return;
    }
    // A state undone left the laid-out size, which the fit keeps; a plain
    // request to be larger than any board gets the largest board.
    FitCellSize();
    // Once more, in case the window manager moved the window again meanwhile.
    ReturnToNormalPlace();
}

// Asked even where the toolkit believes the window stands already: the window
// manager's own move may still be on its way.
void Form1::ReturnToNormalPlace() {
    if (QWindow* native = windowHandle(); native && !isMinimized())
        native->setFramePosition(QPoint(PixelsFromTwips(static_cast<std::int32_t>(session_.Place().leftTwips), twipsX_),
                                        PixelsFromTwips(static_cast<std::int32_t>(session_.Place().topTwips),
                                                        twipsY_)));
}

// The frame's place also changes without a move of the window, when the window
// manager puts its frame around it; so it is taken again after every event of
// the window itself (its children's events, the pointer's on the board
// included, do not come here). While the window manager changes the window's
// state, the place is its, not the normal window's.
bool Form1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (!foreignChange_ && windowState() == Qt::WindowNoState && !BeyondLargestLayout()) RememberPosition();
    return handled;
}

void Form1::keyPressEvent(QKeyEvent* event) {
    const KeyRow* row = FindKey(KeyPlace::Window, event->keyCombination());
    switch (row ? row->action : KeyAction::NextControl) {
        case KeyAction::NewGame: {
            // Enter presses the button that has the focus, else START.
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            (focused ? focused : panel_.CbStart)->click();
            return;
        }
        case KeyAction::CloseWindow: panel_.CbEnd->click(); return;
        default: QWidget::keyPressEvent(event);
    }
}

}  // namespace flumox
