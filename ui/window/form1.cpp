#include "ui/window/form1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>

#include <utility>

#include "desktop/exit_save.h"
#include "ui/board/art_loading.h"
#include "ui/board/board_announcer.h"
#include "ui/board/board_assist.h"
#include "ui/board/board_play.h"
#include "ui/board/board_status.h"
#include "ui/board/board_widget.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/save_failure_dialog.h"
#include "ui/panel/drop_down_list.h"
#include "ui/shared/key_table.h"
#include "ui/shared/twips.h"
#include "ui/window/game_menu.h"
#include "ui/window/reader_keys.h"
#include "ui/window/records_keeper.h"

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

// The window as a frame, as readers expect a top-level window to be: a plain
// widget would be a "filler", which Orca's title command does not name.
QAccessibleInterface* WindowAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("flumox::Form1") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), baseFamily_(BaseFontFamilyInstalled()), panel_(this, baseFamily_) {
    static const bool accessibleFactory = (QAccessible::installFactory(&WindowAccessibleFactory), true);
    (void)accessibleFactory;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("FLUMOX"));
    qApp->installEventFilter(new ReaderKeyGuard(this));
    // Normal or minimised only: the window's size belongs to the board.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(LoadWindowIcon());
    BuildBoardView();
    states_ = new WindowStateKeeper(*this, *this, session_, *backdrop_);
    ConnectEvents();
    new RecordsKeeper(*this, session_, *menu_);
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
        connect(panel_.ListFor(list), &QComboBox::currentIndexChanged, this, [this, list](int index) {
            if (list != ChoiceList::Type) {
                const QComboBox* sizes = panel_.ListFor(list);
                //: A size list's name and the entry just chosen, said before the new game it deals: "Height: 4."
                sizeChosen_ = tr("%1: %2.").arg(sizes->accessibleName(), sizes->itemText(index));
            }
            session_.Choices().SelectIndex(list, index);
            sizeChosen_.clear();
        });
    // Orca says nothing as a list opens or as an arrow meets its end.
    for (ChoiceList list : ChoiceLists) {
        auto* choices = qobject_cast<DropDownList*>(panel_.ListFor(list));
        if (!choices) continue;
        connect(choices, &DropDownList::Opened, this, [this, choices] {
            //: An open drop-down list and its entry chosen: "Width list open: 4."
            play_->Announcer().Announce(tr("%1 list open: %2.").arg(choices->accessibleName(), choices->currentText()));
        });
        connect(choices, &DropDownList::EndMet, this, [this](bool top) {
            play_->Announcer().Announce(top ? tr("Top of the list.") : tr("End of the list."));
        });
    }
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
    states_->StartAt(session_.Restore(ClockSeed()));
    Relayout();
    states_->PlaceAtStart();
    play_->Announcer().Describe();
    ExitSave::Arm(session_);
    session_.BeginSavingDuringPlay();
}

void Form1::ShutDown(CloseRoute route) {
    ExitSave::WindowEnding();
    if (!session_.BeginShutDown(*Pict)) return;
    // The saved position is that of the normal window; restoring lays it out again at once.
    if (isMinimized()) showNormal();
    states_->RememberPosition();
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

void Form1::GameDealt() {
    const QString dealt = NewGameText(Game());
    play_->Announcer().Announce(sizeChosen_.isEmpty() ? dealt : sizeChosen_ + QLatin1Char(' ') + dealt);
}

void Form1::ApplyTileStyle() {
    Pict->ApplyStyle(panel_.CmType->currentIndex());
    autosave_.Changed();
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

void Form1::closeEvent(QCloseEvent* event) {
    // Every close that comes here is the player's (close button, Alt+F4, END,
    // Esc); the routes from outside have saved before they close.
    ShutDown(CloseRoute::Player);
    event->accept();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    states_->Resized();
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) states_->StateChanged();
}

bool Form1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (states_) states_->AnyEvent(event->type());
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
