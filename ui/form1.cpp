#include "ui/form1.h"

#include <array>
#include <string_view>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "game/generator.h"
#include "game/moves.h"
#include "store/save_file.h"
#include "ui/board_status.h"
#include "ui/board_widget.h"
#include "ui/tile_style.h"
#include "ui/twips.h"

// Resources built into a static library must be registered by name.
static void RegisterArtResources() {
    Q_INIT_RESOURCE(art);
}

namespace flumox {
namespace {

// Where each control stands in its parent, in twips.
struct Placement {
    const char* name;
    std::int32_t left, top, width, height;
};

constexpr std::array<Placement, 10> ControlPlacements{{
    {"FrMenu", 0, 0, 4695, 615},
    {"Label1", 120, 0, 615, 255},
    {"CmType", 120, 285, 615, 300},
    {"LbWidth", 840, 0, 735, 255},
    {"CmWidth", 840, 285, 615, 300},
    {"LbHeight", 1560, 0, 735, 255},
    {"CmHeight", 1560, 285, 615, 300},
    {"CbStart", 2280, 120, 1095, 495},
    {"CbEnd", 3480, 120, 1095, 495},
    {"Pict", 0, 720, 2580, 2580},
}};

// The window's inner size until the first layout replaces it.
constexpr std::int32_t FirstInnerWidth = 8145;
constexpr std::int32_t FirstInnerHeight = 3870;

constexpr qreal LabelPoints = 11.25;
constexpr qreal FirstMessagePoints = 20.25;

// An odd cell size from a save file takes a second round of layout; a platform
// that refuses the size asked for, a third.
constexpr int MaxLayoutRounds = 3;

// Title bars and task lists ask for these; the larger pictures are for
// launchers, which take them from the installed icon theme.
constexpr std::array<int, 4> IconSizes{16, 32, 48, 64};

// The art is PNG, which Qt reads itself; naming the format spares loading
// every image plugin to ask it, a good part of the start-up time.
QImage ReadArt(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Only a family that is really installed counts: asking the font system by
// name also answers yes for names it merely maps to something else.
bool IsFontInstalled(std::string_view family) {
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())), Qt::CaseInsensitive);
}

// Never hand the toolkit a family it would have to guess: an unknown name can
// come back as a symbol font.
QString InstalledFamily(std::string_view family) {
    if (family.empty()) return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
}

QComboBox* MakeList(QWidget* parent, const char* name, int first, int last, bool numbered) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (int entry = first; entry <= last; ++entry) {
        const QString text = numbered ? QString::number(entry) : QString(QChar('A' + entry));
        list->addItem(text, numbered ? entry : 0);
    }
    list->setCurrentIndex(-1);  // nothing chosen until start-up
    return list;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    label->setFont(font);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("FLUMOX"));
    // Normal or minimised only: the window's size belongs to the board.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    LoadArt();
    BuildPanel();
    ConnectEvents();
}

Form1::~Form1() = default;

void Form1::LoadArt() {
    RegisterArtResources();
    QIcon icon;
    for (int size : IconSizes) {
        icon.addPixmap(QPixmap::fromImage(ReadArt(QStringLiteral(":/art/icons/flumox-%1.png").arg(size))));
    }
    setWindowIcon(icon);
}

void Form1::BuildPanel() {
    const QString baseFamily = InstalledFamily(ChooseBaseFamily(IsFontInstalled));
    QFont labelFont(baseFamily);
    labelFont.setPointSizeF(LabelPoints);
    labelFont.setBold(true);

    FrMenu = new QFrame(this);
    FrMenu->setObjectName(QStringLiteral("FrMenu"));
    FrMenu->setFrameShape(QFrame::NoFrame);
    CmType = MakeList(FrMenu, "CmType", 0, SheetRows - 1, false);
    CmWidth = MakeList(FrMenu, "CmWidth", 2, 8, true);
    CmHeight = MakeList(FrMenu, "CmHeight", 2, 8, true);
    Label1 = MakeLabel(FrMenu, "Label1", QStringLiteral("&Type"), CmType, labelFont);
    LbWidth = MakeLabel(FrMenu, "LbWidth", QStringLiteral("&Width"), CmWidth, labelFont);
    LbHeight = MakeLabel(FrMenu, "LbHeight", QStringLiteral("&Height"), CmHeight, labelFont);
    CbStart = MakeButton(FrMenu, "CbStart", QStringLiteral("&START"));
    CbEnd = MakeButton(FrMenu, "CbEnd", QStringLiteral("&END"));
    CbStart->setDefault(true);  // Enter presses it; keyPressEvent routes the key

    setTabOrder(CmType, CmWidth);
    setTabOrder(CmWidth, CmHeight);
    setTabOrder(CmHeight, CbStart);
    setTabOrder(CbStart, CbEnd);

    Pict = new BoardWidget(game_, this);
    BoardPicture& picture = Pict->Picture();
    picture.SetSheet(ReadArt(QStringLiteral(":/art/tilesheet.png")));
    QFont messageFont(baseFamily);
    messageFont.setPointSizeF(FirstMessagePoints);
    messageFont.setBold(true);
    picture.SetMessageFont(messageFont);
    picture.SetMessageColor(Qt::white);
    DescribeControls();
}

// Names and descriptions for screen readers: the lists' short entries ("A",
// "3") say nothing on their own. On Linux a list's name is its entry and its
// label names it, so the description starts with its purpose as well.
void Form1::DescribeControls() {
    struct Description {
        QWidget* control;
        const char* name;
        const char* description;
    };
    const Description descriptions[] = {
        {CmType, "Tile style", "Tile style: the look of the tiles, A to J."},
        {CmWidth, "Play area width", "Play area width in cells, 2 to 8. A change deals a new game."},
        {CmHeight, "Play area height", "Play area height in cells, 2 to 8. A change deals a new game."},
        {CbStart, "Start", "Deals a new game."},
        {CbEnd, "End", "Saves the game and closes the window."},
    };
    for (const Description& d : descriptions) {
        d.control->setAccessibleName(tr(d.name));
        d.control->setAccessibleDescription(tr(d.description));
    }
    Pict->setAccessibleName(tr("Board"));
}

// The board describes the game as it stands; a screen reader is told of a
// change only when there is one, not on every pointer move.
void Form1::AnnounceBoard() {
    const QString description =
        tr("Drag the tiles into the play area in the middle until every pipe end meets another.") +
        QLatin1Char(' ') + BoardStatusText(game_);
    if (Pict->accessibleDescription() != description) Pict->setAccessibleDescription(description);
}

void Form1::ConnectEvents() {
    connect(CmType, &QComboBox::currentIndexChanged, this, &Form1::OnStyleChosen);
    connect(CmWidth, &QComboBox::currentIndexChanged, this, &Form1::OnWidthChosen);
    connect(CmHeight, &QComboBox::currentIndexChanged, this, &Form1::OnHeightChosen);
    connect(CbStart, &QPushButton::clicked, this, &Form1::NewGameNow);
    connect(CbEnd, &QPushButton::clicked, this, &QWidget::close);

    connect(Pict, &BoardWidget::Pressed, this, [this](QPointF at) {
        PickUp(game_, *Pict, at.x(), at.y());
        AnnounceBoard();
    });
    connect(Pict, &BoardWidget::Moved, this, [this](QPointF at) { DragTo(game_, *Pict, at.x(), at.y()); });
    connect(Pict, &BoardWidget::Released, this, [this](QPointF at) {
        Drop(game_, *Pict, at.x(), at.y());
        AnnounceBoard();
    });
    connect(Pict, &BoardWidget::DoubleClicked, this, [this] {
        RestartIfFinished(game_, random_, *Pict);
        AnnounceBoard();
    });

    // The session ending closes the window like any other close; a quit that
    // bypasses the window still saves.
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { close(); });
#endif
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Form1::ShutDown);
}

void Form1::PlaceControls() {
    for (const Placement& place : ControlPlacements) {
        auto* control = findChild<QWidget*>(QString::fromLatin1(place.name));
        const int left = PixelsFromTwips(place.left, twipsX_);
        const int top = PixelsFromTwips(place.top, twipsY_);
        const int width = PixelsFromTwips(place.width, twipsX_);
        int height = PixelsFromTwips(place.height, twipsY_);
        if (qobject_cast<QComboBox*>(control)) height = control->sizeHint().height();  // follows its font
        control->setGeometry(left, top, width, height);
    }
    resize(PixelsFromTwips(FirstInnerWidth, twipsX_), PixelsFromTwips(FirstInnerHeight, twipsY_));
}

void Form1::StartUp() {
    const QScreen* display = screen();
    twipsX_ = TwipsPerPixel(display ? display->logicalDotsPerInchX() : 0.0);
    twipsY_ = TwipsPerPixel(display ? display->logicalDotsPerInchY() : 0.0);
    PlaceControls();
    game_.CellSize = SmallestCellSize;
    random_.Seed(ClockSeed());
    RestoreGame(game_, *this, SaveFileName);
    Relayout();
    MoveToSavedPosition();
    AnnounceBoard();
}

void Form1::ShutDown() {
    if (shutDownDone_) return;
    shutDownDone_ = true;
    DropHeldTileForShutDown(game_, *Pict);
    // The saved position is that of the normal window; restoring lays it out again at once.
    if (isMinimized()) showNormal();
    SaveGame(game_, *this, SaveFileName);
}

QComboBox* Form1::ListFor(ChoiceList list) const {
    switch (list) {
        case ChoiceList::Type: return CmType;
        case ChoiceList::Width: return CmWidth;
        case ChoiceList::Height: return CmHeight;
    }
    return CmType;
}

int Form1::SelectedIndex(ChoiceList list) const {
    return ListFor(list)->currentIndex();
}

bool Form1::SelectIndex(ChoiceList list, int index) {
    QComboBox* combo = ListFor(list);
    if (index < 0 || index >= combo->count()) return false;
    if (combo->currentIndex() == index) {
        RunChangeHandling(list);  // the toolkit reports no change for the entry already chosen
    } else {
        combo->setCurrentIndex(index);  // its change signal runs the handling before this returns
    }
    return true;
}

void Form1::RunChangeHandling(ChoiceList list) {
    switch (list) {
        case ChoiceList::Type: OnStyleChosen(); break;
        case ChoiceList::Width: OnWidthChosen(); break;
        case ChoiceList::Height: OnHeightChosen(); break;
    }
}

void Form1::OnStyleChosen() {
    ApplyTileStyle();
}

void Form1::OnWidthChosen() {
    game_.AreaWidth = static_cast<std::uint8_t>(CmWidth->currentData().toInt());
    NewGameNow();
}

void Form1::OnHeightChosen() {
    game_.AreaHeight = static_cast<std::uint8_t>(CmHeight->currentData().toInt());
    NewGameNow();
}

void Form1::NewGameNow() {
    NewGame(game_, random_, *Pict);
    AnnounceBoard();
}

void Form1::ApplyTileStyle() {
    const int index = CmType->currentIndex();
    BoardPicture& picture = Pict->Picture();
    picture.SetSheetTop(static_cast<std::int16_t>(index * SheetPicture));
    QFont font = picture.MessageFont();
    font.setFamily(InstalledFamily(ChooseMessageFamily(index, IsFontInstalled)));
    picture.SetMessageFont(font);
    const Rgb color = StyleAt(index).messageColor;
    picture.SetMessageColor(QColor(color.red, color.green, color.blue));
    Pict->DrawBoard();
}

double Form1::LeftTwips() const {
    return savedLeftTwips_ ? *savedLeftTwips_ : static_cast<double>(x()) * twipsX_;
}

double Form1::TopTwips() const {
    return savedTopTwips_ ? *savedTopTwips_ : static_cast<double>(y()) * twipsY_;
}

void Form1::SetLeftTwips(std::int32_t twips) {
    savedLeftTwips_ = twips;
}

void Form1::SetTopTwips(std::int32_t twips) {
    savedTopTwips_ = twips;
}

// A position saved on a screen that is no longer there would put the window
// out of reach; the platform's own placement is better then.
void Form1::MoveToSavedPosition() {
    if (!savedLeftTwips_ && !savedTopTwips_) return;
    const QPoint target(savedLeftTwips_ ? PixelsFromTwips(*savedLeftTwips_, twipsX_) : x(),
                        savedTopTwips_ ? PixelsFromTwips(*savedTopTwips_, twipsY_) : y());
    savedLeftTwips_.reset();
    savedTopTwips_.reset();
    const QRect frame(target, frameGeometry().size());
    for (const QScreen* display : QGuiApplication::screens()) {
        if (display->availableGeometry().intersects(frame)) {
            move(target);
            return;
        }
    }
}

WindowMeasures Form1::Measure() const {
    WindowMeasures m;
    m.twipsX = twipsX_;
    m.twipsY = twipsY_;
    m.boardOuterWidth = Pict->width() * twipsX_;
    m.boardOuterHeight = Pict->height() * twipsY_;
    m.boardInnerWidth = Pict->contentsRect().width();
    m.boardInnerHeight = Pict->contentsRect().height();
    m.boardTop = Pict->y() * twipsY_;
    m.panelWidth = FrMenu->width() * twipsX_;
    const QRect frame = frameGeometry();
    m.windowOuterWidth = frame.width() * twipsX_;
    m.windowOuterHeight = frame.height() * twipsY_;
    m.windowInnerWidth = width() * twipsX_;
    m.windowInnerHeight = height() * twipsY_;
    return m;
}

void Form1::SetSizeHints(const WindowMeasures& m) {
    // The window manager offers the player only the sizes the window would
    // snap to anyway, so a drag of the border does not fight the layout.
    const WindowLayout smallest = LayoutFor(SmallestCellSize, m);
    const WindowLayout largest = LayoutFor(LargestCellSize, m);
    const QSize smallestInner(PixelsFromTwips(smallest.InnerWidth(m), twipsX_),
                              PixelsFromTwips(smallest.InnerHeight(m), twipsY_));
    setMinimumSize(smallestInner);
    setMaximumSize(PixelsFromTwips(largest.InnerWidth(m), twipsX_), PixelsFromTwips(largest.InnerHeight(m), twipsY_));
    const QSize step(2 * BoardSize, 2 * BoardSize);  // cells grow two pixels at a time
    setBaseSize(smallestInner);
    setSizeIncrement(step);
    // The widget hands these two to the window system only while it has no
    // native window yet; later changes go to the window itself.
    if (QWindow* window = windowHandle()) {
        window->setBaseSize(smallestInner);
        window->setSizeIncrement(step);
    }
}

void Form1::ApplyLayout(const WindowLayout& layout, const WindowMeasures& m) {
    Pict->setGeometry(PixelsFromTwips(layout.boardLeft, twipsX_), Pict->y(), PixelsFromTwips(layout.boardWidth, twipsX_),
                      PixelsFromTwips(layout.boardHeight, twipsY_));
    FrMenu->move(PixelsFromTwips(layout.panelLeft, twipsX_), FrMenu->y());
    SetSizeHints(m);
    resize(PixelsFromTwips(layout.InnerWidth(m), twipsX_), PixelsFromTwips(layout.InnerHeight(m), twipsY_));
}

void Form1::Relayout() {
    if (InLayout) return;
    InLayout = true;
    std::int16_t laidOut = 0;
    for (int round = 0; round < MaxLayoutRounds; ++round) {
        laidOut = ClampCellSize(game_.CellSize);
        game_.CellSize = laidOut;
        const WindowMeasures before = Measure();
        ApplyLayout(LayoutFor(laidOut, before), before);
        // The fit that the resize asks for, made here at once: the window
        // system may confirm the new size only later. It differs from the
        // size just laid out when that was odd, or when the window did not get
        // the size asked for; then the board view is laid out again, so that
        // it always holds exactly 16 cells of the size drawn.
        const std::int16_t fitted = CellSizeToFit(Measure());
        if (fitted == laidOut) break;
        game_.CellSize = fitted;
    }
    game_.CellSize = laidOut;
    BoardPicture& picture = Pict->Picture();
    QFont font = picture.MessageFont();
    font.setPointSize(game_.CellSize);
    picture.SetMessageFont(font);
    InLayout = false;
    Pict->DrawBoard();
}

void Form1::FitCellSize() {
    if (isMinimized()) return;
    game_.CellSize = CellSizeToFit(Measure());
    Relayout();
}

void Form1::closeEvent(QCloseEvent* event) {
    ShutDown();
    event->accept();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // During a layout the fit is made by the layout itself.
    if (!InLayout) FitCellSize();
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimising and restoring come as a change of state, not of size.
    if (event->type() == QEvent::WindowStateChange) FitCellSize();
}

void Form1::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter presses the button that has the focus, else START.
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            (focused ? focused : CbStart)->click();
            return;
        }
        case Qt::Key_Escape:
            CbEnd->click();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace flumox
