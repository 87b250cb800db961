/*
 * Builds the non-modal "How to play" dialog: a word-wrapped rich-text label with the rules and a
 * table of keys, inside a scroll area, above a Close button. Each time the dialog is shown,
 * FitToScreen measures the text, the layout and the screen, passes those measures to
 * HelpWindowSize for a size, and moves the window to where KeptOnScreen puts it. Home and End are
 * handled here; every other key goes on to the scroll area or the dialog.
 */
#include "ui/window/help_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/window/screen_fit.h"

namespace flumox {
namespace {

// Both fields are source texts: they are looked up in the HelpWindow context only when the table
// is built.
struct KeyHelp {
    const char* keys;
    const char* effect;
};

// What the keys do, in the order a newcomer needs them.
constexpr KeyHelp Keys[] = {
    {"Tab", "moves through the lists, START, END and the board"},
    {"Arrow keys, Home, End", "move the board's cursor (while the board has the focus)"},
    {"Space", "picks up the tile under the cursor; again, puts the carried tile down"},
    {"T", "jumps to the next tile outside the play area"},
    {"S", "jumps to the next empty slot of the play area"},
    {"Ctrl+Z", "takes back the last move or new game"},
    {"Ctrl+Shift+Z, Ctrl+Y", "does it again"},
    {"Enter, Alt+S", "deals a new game (START)"},
    {"Esc, Alt+E", "saves the game and closes the window (END)"},
    {"Alt+T, Alt+W, Alt+H", "go to the style, width and height lists"},
    {"F1", "shows this window"},
};

// Every text of the help window uses this one context, so the translation file must use it too.
QString Tr(const char* text) { return QCoreApplication::translate("HelpWindow", text); }

// The prose and each key row are translated separately. The table markup is added untranslated,
// with the key in bold and two non-breaking spaces before its effect.
QString HelpText() {
    QString keys;
    for (const KeyHelp& key : Keys)
        keys += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>").arg(Tr(key.keys), Tr(key.effect));
    return Tr("<h3>How to play</h3>"
              "<p>A new game builds a network of pipes in the play area in the middle of the board, then scatters "
              "its tiles around it. Put every tile back into the play area so that every pipe end meets another "
              "and no pipe leads out of the area. Tiles without any pipe need not be placed.</p>"
              "<p><b>Perfect!!</b> — you found the layout that was built. <b>CLEAR!!</b> — another layout in "
              "which every pipe fits. Pick up any tile to play on, or double-click the board for a new game.</p>"
              "<p><b>Mouse:</b> press any button on a tile, move, and release over an empty slot of the play area "
              "or a free cell outside it. A release on a tile or off the board keeps the tile in your hand. "
              "Drag the window's border to make the board larger or smaller.</p>"
              "<p><b>Type</b> chooses the look of the tiles; <b>Width</b> and <b>Height</b> the size of the play "
              "area, and a change deals a new game.</p>") +
           QStringLiteral("<table>") + keys + QStringLiteral("</table>");
}

}  // namespace

// No size is set here; the size waits for the first show, when the screen is known.
HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(Tr("How to play"));
    setModal(false);
    text_ = new QLabel(HelpText());
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setWordWrap(true);
    // Set explicitly, so the markup is never shown as plain text if format detection guesses
    // wrong.
    text_->setTextFormat(Qt::RichText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Longer than the screen at a large scale or font: the text scrolls by
    // the wheel, the scroll bar and the keys (arrows, Page Up/Down, Home, End).
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("HelpScroll"));
    scroll_->setWidget(text_);
    // The label takes the viewport's width, so word wrap follows the dialog's width.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The text wraps instead of scrolling sideways.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes focus by Tab and by click, so the scroll keys reach it.
    scroll_->setFocusPolicy(Qt::StrongFocus);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it closes the dialog the same way Esc does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_);
    layout->addWidget(buttons);
}

// Measured when shown, on the screen it shows on: a scale, a font or a screen
// may have changed since the last time.
void HelpWindow::showEvent(QShowEvent* event) {
    // Sized and placed before the base class shows it, so the window never appears at a stale size
    // first.
    FitToScreen();
    QDialog::showEvent(event);
}

// The scroll area takes the arrows and Page Up/Down itself; Home and End
// come here.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = scroll_->verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return;
        case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return;
        // Other keys, Esc among them, get the dialog's default handling.
        default: QDialog::keyPressEvent(event);
    }
}

void HelpWindow::FitToScreen() {
    // The parent's screen is used, so the help opens on the screen where the game window is.
    const QWidget* anchor = parentWidget() ? parentWidget() : this;
    const QScreen* display = anchor->screen();
    // With no screen, the window keeps its current size and place.
    if (!display) return;
    const QMargins margins = layout()->contentsMargins();
    HelpMeasures m;
    m.available = display->availableGeometry().size();
    // This is the title bar and border the window manager adds, as far as they are known at this
    // moment.
    m.frame = frameGeometry().size() - geometry().size();
    // A width for 60 average characters: at 7 px each, 420 px.
    m.readableWidth = text_->fontMetrics().averageCharWidth() * 60;
    m.scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Everything but the text: the margins, the spacing and the button box's height. Item 1 is the
    // button box only because the constructor adds the scroll area first; changing that order
    // breaks this.
    m.chrome = QSize(margins.left() + margins.right(), margins.top() + margins.bottom() + layout()->spacing() +
                                                           layout()->itemAt(1)->widget()->sizeHint().height());
    // The callback gives the height of the wrapped text at a given width.
    const QSize size = HelpWindowSize(m, [this](int width) { return text_->heightForWidth(width); });
    resize(size);
    // Kept on the screen: its title bar reachable, its bottom not below the screen.
    const QRect area = display->availableGeometry();
    // This is the outer window: its current position, with the new size plus the frame.
    const QRect frame(pos(), size + m.frame);
    move(KeptOnScreen(frame, area));
}

}  // namespace flumox
