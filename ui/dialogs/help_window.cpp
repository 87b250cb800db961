#include "ui/dialogs/help_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "ui/shared/key_table.h"
#include "ui/window_system/screen_fit.h"

namespace flumox {
namespace {

// One paragraph per key, the key first and its meaning after it in the same
// sentence: a screen reader reads the help line by line, and a table would
// give it the keys and their meanings as separate cells, joined by invisible
// separators that it reads as characters.
QString KeyLine(const QString& keys, const QString& effect) {
    //: One line of the help: a key (in bold) and what it does.
    return QCoreApplication::translate("HelpWindow", "<p><b>%1</b>: %2.</p>").arg(keys, effect);
}

QString HelpText() {
    QString keys;
    for (const KeyRow& row : KeyTable()) keys += KeyLine(KeyNames(row), KeyEffect(row));
    return QCoreApplication::translate(
               "HelpWindow",
               "<h3>How to play</h3>"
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
           keys;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", "How to play"));
    setModal(false);
    // Read-only text that takes the focus, so that the keys (arrows, Page Up
    // and Down) scroll it and a screen reader reads it line by line.
    auto* text = text_ = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("HelpText"));
    text->setHtml(HelpText() + QCoreApplication::translate(
                                   "HelpWindow",
                                   "<p><b>With a screen reader:</b> the board speaks each cell the cursor comes to, "
                                   "whether it is in the play area and, while you carry a tile, which of its pipe "
                                   "ends would meet a pipe there (\"open\": the slot beside that end is still "
                                   "empty). Every step is spoken as it happens.</p>"));
    text->setFrameShape(QFrame::NoFrame);
    text->setFocusPolicy(Qt::StrongFocus);
    // A caret that the arrows move, so that a reader speaks the line it comes to.
    text->setTextInteractionFlags(text->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    QPalette colors = text->palette();
    colors.setColor(QPalette::Base, colors.color(QPalette::Window));
    text->setPalette(colors);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    text->setFocus(Qt::OtherFocusReason);
}

// Measured when shown, on the screen it shows on: a scale, a font or a screen
// may have changed since the last time.
void HelpWindow::showEvent(QShowEvent* event) {
    FitToScreen();
    QDialog::showEvent(event);
}

void HelpWindow::FitToScreen() {
    const QWidget* anchor = parentWidget() ? parentWidget() : this;
    const QScreen* display = anchor->screen();
    if (!display) return;
    const QRect area = display->availableGeometry();
    const QMargins margins = layout()->contentsMargins();
    HelpMeasures m;
    m.available = area.size();
    m.frame = frameGeometry().size() - geometry().size();
    m.readableWidth = text_->fontMetrics().averageCharWidth() * 60;
    m.scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m.chrome = QSize(margins.left() + margins.right(), margins.top() + margins.bottom() + layout()->spacing() +
                                                           layout()->itemAt(1)->widget()->sizeHint().height());
    const QSize size = HelpWindowSize(m, [this](int width) {
        const std::unique_ptr<QTextDocument> laidOut(text_->document()->clone());
        laidOut->setTextWidth(width);
        return static_cast<int>(std::ceil(laidOut->size().height()));
    });
    resize(size);
    // Kept on the screen: its title bar reachable, its bottom not below the screen.
    move(KeptOnScreen(QRect(pos(), size + m.frame), area));
}

}  // namespace flumox
