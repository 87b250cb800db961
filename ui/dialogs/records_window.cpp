#include "ui/dialogs/records_window.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

#include "session/game_session.h"
#include "ui/board/announcer.h"
#include "ui/board/board_status.h"
#include "ui/dialogs/grouped_header.h"

namespace flumox {
namespace {

using Value = std::optional<std::uint64_t>;

// One column after the play area's: its whole name (what a screen reader
// says with each cell), the shorter caption it shows under its group's
// caption, its value in a row, and whether the value is a time.
struct Column {
    const char* header;
    const char* shownHeader;
    Value (*value)(const SizeRecord&);
    bool time = false;
};

constexpr Column Columns[] = {
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Dealt"), nullptr,
     [](const SizeRecord& s) -> Value { return s.dealt; }},
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Finished"), QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Finished"),
     [](const SizeRecord& s) -> Value { return s.unhelped.Finished(); }},
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Perfect!!"), QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Perfect!!"),
     [](const SizeRecord& s) -> Value { return s.unhelped.perfect; }},
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "CLEAR!!"), QT_TRANSLATE_NOOP("flumox::RecordsWindow", "CLEAR!!"),
     [](const SizeRecord& s) -> Value { return s.unhelped.clear; }},
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Best time"), QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Best time"),
     [](const SizeRecord& s) -> Value { return s.unhelped.bestMs; }, true},
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Fewest moves"),
     QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Fewest moves"),
     [](const SizeRecord& s) -> Value { return s.unhelped.fewestMoves; }},
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Finished with help"),
     QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Finished"),
     [](const SizeRecord& s) -> Value { return s.helped.Finished(); }},
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Perfect!! with help"),
     QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Perfect!!"),
     [](const SizeRecord& s) -> Value { return s.helped.perfect; }},
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "CLEAR!! with help"),
     QT_TRANSLATE_NOOP("flumox::RecordsWindow", "CLEAR!!"),
     [](const SizeRecord& s) -> Value { return s.helped.clear; }},
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Best time with help"),
     QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Best time"),
     [](const SizeRecord& s) -> Value { return s.helped.bestMs; }, true},
    {QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Fewest moves with help"),
     QT_TRANSLATE_NOOP("flumox::RecordsWindow", "Fewest moves"),
     [](const SizeRecord& s) -> Value { return s.helped.fewestMoves; }},
};

// The table's columns: the play area, then Columns; the groups by help.
constexpr int FirstUnhelpedColumn = 2;
constexpr int FirstHelpedColumn = 7;
constexpr int LastColumn = 11;
static_assert(std::size(Columns) == LastColumn);

// "1:05" or "1:02:03" to see; the words to hear.
QString ClockText(std::uint64_t ms) {
    const std::uint64_t seconds = ms / 1000;
    const auto twoDigits = [](std::uint64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (seconds < 3600) return QStringLiteral("%1:%2").arg(seconds / 60).arg(twoDigits(seconds % 60));
    return QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(twoDigits(seconds / 60 % 60), twoDigits(seconds % 60));
}

QTableWidgetItem* Cell(const QString& shown, const QString& heard, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(shown);
    item->setData(Qt::AccessibleTextRole, heard);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* ValueCell(const Column& column, const Value& value) {
    const Qt::Alignment right = Qt::AlignRight;
    //: An empty place in the records: no such game yet.
    if (!value) return Cell(QStringLiteral("–"), QCoreApplication::translate("flumox::RecordsWindow", "none"), right);
    if (column.time) return Cell(ClockText(*value), DurationText(*value), right);
    return Cell(QString::number(*value), QString::number(*value), right);
}

QString FailureText(RecordsState state, const QString& reason) {
    switch (state) {
        case RecordsState::Damaged:
            return QCoreApplication::translate("flumox::RecordsWindow",
                                               "The records could not be read (%1): they are kept aside and a fresh "
                                               "file is started at the next save.")
                .arg(reason);
        case RecordsState::Refused:
            return QCoreApplication::translate("flumox::RecordsWindow", "The records cannot be read or written: %1.")
                .arg(reason);
        case RecordsState::Missing:
        case RecordsState::Read: break;
    }
    return {};
}

// Screen readers hear the table as it takes the focus, but not the cell it
// stands on until an arrow moves: the current cell is told as focused too,
// after the toolkit has told of the table (which it does after this event).
class RecordsTable final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QTableWidget::focusInEvent(event);
        if (QAccessible::isActive())
            QMetaObject::invokeMethod(this, &RecordsTable::TellCurrentCell, Qt::QueuedConnection);
    }

private:
    void TellCurrentCell() {
        if (!hasFocus() || !currentItem()) return;
        QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(this)->tableInterface();
        QAccessibleInterface* cell = cells ? cells->cellAt(currentRow(), currentColumn()) : nullptr;
        if (!cell) return;
        QAccessibleEvent focused(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
};

}  // namespace

RecordsWindow::RecordsWindow(GameSession& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("RecordsWindow"));
    //: One word for the records everywhere (title, menu, buttons, errors): see
    //: translations/glossary-<language>.md.
    setWindowTitle(tr("Records"));
    setModal(false);
    current_ = new QLabel(this);
    current_->setObjectName(QStringLiteral("CurrentGame"));
    current_->setWordWrap(true);
    table_ = new RecordsTable(this);
    table_->setObjectName(QStringLiteral("RecordsTable"));
    table_->setAccessibleName(tr("Records for each play area"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the table for the buttons; the arrows walk its cells.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    header_ = new GroupedHeader(table_);
    table_->setHorizontalHeader(header_);
    //: Help is a hint, a check or the solve, not the help window: see
    //: translations/glossary-<language>.md.
    header_->SetGroups({{FirstUnhelpedColumn, FirstHelpedColumn - 1, tr("Without help")},
                        {FirstHelpedColumn, LastColumn, tr("With help")}});
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("RecordsNote"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    clear_ = buttons->addButton(tr("C&lear Records…"), QDialogButtonBox::ResetRole);
    clear_->setObjectName(QStringLiteral("ClearRecords"));
    connect(clear_, &QPushButton::clicked, this, &RecordsWindow::AskToClear);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    announcer_ = new Announcer(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(current_);
    layout->addWidget(table_);
    layout->addWidget(note_);
    layout->addWidget(buttons);
}

void RecordsWindow::showEvent(QShowEvent* event) {
    Refresh();
    QDialog::showEvent(event);
    table_->setFocus(Qt::OtherFocusReason);
}

void RecordsWindow::Refresh() {
    PlayRecords& record = session_.Record();
    const GameState& game = session_.Game();
    const QString tally = TallyText(record.Elapsed(), record.Moves());
    current_->setText(
        record.Finished()
            ? tr("This game, play area %1 by %2, finished: %3").arg(game.AreaWidth).arg(game.AreaHeight).arg(tally)
            : tr("This game, play area %1 by %2, so far: %3").arg(game.AreaWidth).arg(game.AreaHeight).arg(tally));
    const RecordsOnShow shown = record.Shown();
    Fill(shown.rows);
    const QString failure = FailureText(shown.state, QString::fromStdString(shown.failure));
    note_->setText(failure.isEmpty() ? tr("Kept in %1.").arg(QString::fromStdString(shown.file.string())) : failure);
}

void RecordsWindow::Fill(const std::vector<RecordsRow>& sizes) {
    table_->clear();
    table_->setColumnCount(static_cast<int>(std::size(Columns)) + 1);
    QStringList headers{tr("Play area")};
    for (const Column& column : Columns) headers << tr(column.header);
    table_->setHorizontalHeaderLabels(headers);
    for (std::size_t c = 0; c < std::size(Columns); ++c) {
        QTableWidgetItem* header = table_->horizontalHeaderItem(static_cast<int>(c) + 1);
        header->setToolTip(header->text());
        if (Columns[c].shownHeader) header->setData(GroupedHeader::ShortCaptionRole, tr(Columns[c].shownHeader));
    }
    int rows = 0;
    table_->setRowCount(0);
    for (const RecordsRow& size : sizes) {
        table_->insertRow(rows);
        //: A play area's size as the records show it: width × height.
        const QString shown = tr("%1 × %2").arg(size.width).arg(size.height);
        //: A play area's size as a screen reader says it.
        const QString heard = tr("%1 by %2").arg(size.width).arg(size.height);
        table_->setItem(rows, 0, Cell(shown, heard, Qt::AlignLeft));
        // The hidden row header still names the row to a screen reader,
        // which says it as the cursor moves up or down a column.
        table_->setVerticalHeaderItem(rows, new QTableWidgetItem(heard));
        for (std::size_t c = 0; c < std::size(Columns); ++c)
            table_->setItem(rows, static_cast<int>(c) + 1, ValueCell(Columns[c], Columns[c].value(size.record)));
        ++rows;
    }
    if (rows == 0) {
        table_->insertRow(0);
        table_->setItem(0, 0, Cell(tr("No games yet"), tr("No games yet"), Qt::AlignLeft));
        table_->setVerticalHeaderItem(0, new QTableWidgetItem(QString()));
    }
    clear_->setEnabled(rows > 0);
    table_->setCurrentCell(0, 0);
    table_->resizeColumnsToContents();
    header_->FitGroupCaptions();
    // Wide enough for every column where the screen allows; it scrolls beyond.
    int wanted = table_->frameWidth() * 2 + table_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < table_->columnCount(); ++c) wanted += table_->columnWidth(c);
    const QScreen* display = screen();
    const int most = display ? display->availableGeometry().width() * 9 / 10 : wanted;
    table_->setMinimumWidth(std::min(wanted, most));
}

void RecordsWindow::AskToClear() {
    QMessageBox question(QMessageBox::Question, tr("Clear Records"),
                         tr("Clear all your records? The counts, best times and fewest moves of every play area are "
                            "lost; this cannot be undone."),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("ClearRecordsQuestion"));
    question.setDefaultButton(QMessageBox::No);
    question.button(QMessageBox::Yes)->setText(tr("Clear"));
    question.button(QMessageBox::No)->setText(tr("Keep"));
    if (question.exec() != QMessageBox::Yes) return;
    std::string failure;
    if (!session_.Record().Clear(failure)) {
        QMessageBox::warning(this, tr("Records Not Cleared"),
                             tr("The records could not be cleared: %1.").arg(QString::fromStdString(failure)));
        Refresh();
        return;
    }
    Refresh();
    // The table left behind says only "No games yet": the clearing itself is
    // confirmed in words, seen and heard.
    const QString cleared = tr("Records cleared.");
    note_->setText(cleared + QLatin1Char(' ') + note_->text());
    announcer_->Say(cleared);
}

}  // namespace flumox
