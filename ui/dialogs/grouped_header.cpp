/*
 * Draws a column header in two rows: the base header paints each section, lowered by one row when
 * its column is in a group, and paintEvent then draws each group's caption across its columns in
 * the top row. Grouped columns show their ShortCaptionRole text on two lines, and
 * sectionSizeFromContents measures through the same style option, so widths fit what is drawn.
 * FitGroupCaptions runs after the columns are sized to their contents.
 */
#include "ui/dialogs/grouped_header.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

#include <utility>

namespace flumox {
namespace {

// A caption of several words on two lines, broken at the space nearest its
// middle: the columns under a group then need no more room than their
// figures in most languages. A no-break space is not broken.
QString OnTwoLines(QString caption) {
    qsizetype best = -1;
    for (qsizetype i = caption.indexOf(QLatin1Char(' ')); i >= 0; i = caption.indexOf(QLatin1Char(' '), i + 1)) {
        const auto longer = [&caption](qsizetype at) { return std::max(at, caption.size() - at - 1); };
        // longer(i) is the longer side's length after breaking at i; for "a bc de" (spaces at 1
        // and 4) that is 5 and 4, so the break goes at 4; ties keep the earlier space.
        if (best < 0 || longer(i) < longer(best)) best = i;
    }
    // A caption with no space leaves best at -1 and comes back unchanged.
    if (best >= 0) caption[best] = QLatin1Char('\n');
    return caption;
}

}  // namespace

GroupedHeader::GroupedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void GroupedHeader::SetGroups(std::vector<Group> groups) {
    groups_ = std::move(groups);
    updateGeometries();
    viewport()->update();
}

const GroupedHeader::Group* GroupedHeader::GroupOf(int logicalIndex) const {
    for (const Group& group : groups_)
        if (logicalIndex >= group.first && logicalIndex <= group.last) return &group;
    return nullptr;
}

// One row: the height of a caption of one line in the header's style.
int GroupedHeader::RowHeight() const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.text = QStringLiteral("Xg");
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).height();
}

QSize GroupedHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    // The section row is at least one row tall, then the group row goes on top: base 40 and row 20
    // give 60.
    if (!groups_.empty()) size.setHeight(std::max(size.height(), RowHeight()) + RowHeight());
    return size;
}

void GroupedHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (!GroupOf(logicalIndex) || !model()) return;
    const QString shown = model()->headerData(logicalIndex, orientation(), ShortCaptionRole).toString();
    // An empty short caption leaves the model's whole header text in place.
    if (!shown.isEmpty()) option->text = OnTwoLines(shown);
}

QSize GroupedHeader::sectionSizeFromContents(int logicalIndex) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QRect under = rect;
    // Grouped sections leave their top row free for the group caption that paintEvent draws
    // afterwards.
    if (GroupOf(logicalIndex)) under.setTop(rect.top() + RowHeight());
    QHeaderView::paintSection(painter, under, logicalIndex);
}

// The sections first, each under its group's row; then the groups' captions
// across their columns.
void GroupedHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    if (groups_.empty() || count() == 0) return;
    QPainter painter(viewport());
    for (const Group& group : groups_) {
        // A group reaching past the last column is skipped rather than measuring sections that do
        // not exist.
        if (group.last >= count()) continue;
        const int left = sectionViewportPosition(group.first);
        const int right = sectionViewportPosition(group.last) + sectionSize(group.last);
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = QRect(left, 0, right - left, RowHeight());
        option.text = group.caption;
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::Middle;
        option.section = group.first;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}

void GroupedHeader::FitGroupCaptions() {
    for (const Group& group : groups_) {
        if (group.last >= count()) continue;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.text = group.caption;
        const int wanted = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width();
        int have = 0;
        for (int c = group.first; c <= group.last; ++c) have += sectionSize(c);
        const int columns = group.last - group.first + 1;
        // With wanted 100, have 90 and 3 columns, more is 10: each column gets 3 and the first
        // also gets 1, so 4+3+3.
        const int more = wanted - have;
        if (more <= 0) continue;
        for (int c = group.first; c <= group.last; ++c)
            resizeSection(c, sectionSize(c) + more / columns + (c - group.first < more % columns ? 1 : 0));
    }
}

}  // namespace flumox
