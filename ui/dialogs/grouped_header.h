#pragma once

#include <QHeaderView>
#include <QString>

#include <vector>

namespace flumox {

// A table's column header in two rows: a caption over each group of columns
// ("Without help", "With help"), and under it each column's short caption
// (on two lines where it has two words or more).
// Columns of no group take both rows. The model's own header text stays each
// column's whole name ("Best time with help"): screen readers say it with
// every cell, and it shows as the column's tooltip.
class GroupedHeader final : public QHeaderView {
public:
    struct Group {
        int first = 0;
        int last = 0;
        QString caption;
    };

    // The header item's data under this role is the caption shown under a group.
    static constexpr int ShortCaptionRole = Qt::UserRole + 1;

    explicit GroupedHeader(QWidget* parent);

    void SetGroups(std::vector<Group> groups);

    // Widens a group's columns where its caption is wider than they are
    // together, after the columns were sized to their contents.
    void FitGroupCaptions();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    const Group* GroupOf(int logicalIndex) const;
    int RowHeight() const;

    std::vector<Group> groups_;
};

}  // namespace flumox
