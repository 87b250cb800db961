// The images under ui/art/ are committed; these tests fail when they and the
// drawing code have drifted apart, so nobody edits one without the other.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "sheet_art.h"

namespace flumox::art {
namespace {

// Describes the first pixel where two images differ, or returns an empty string.
std::string FirstDifference(const QImage& committed, const QImage& drawn) {
    if (committed.size() != drawn.size()) return "sizes differ";
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (committed.pixel(x, y) != drawn.pixel(x, y))
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

TEST(CommittedArt, SheetIsOpaqueAndMatchesTheGenerator) {
    const QImage committed(":/art/tilesheet.png");
    ASSERT_FALSE(committed.isNull()) << "ui/art/tilesheet.png is missing from art.qrc";
    EXPECT_EQ(committed.width(), SheetWidth);
    EXPECT_EQ(committed.height(), SheetHeight);
    for (int y = 0; y < committed.height(); ++y)
        for (int x = 0; x < committed.width(); ++x)
            ASSERT_EQ(qAlpha(committed.pixel(x, y)), 255) << "transparent at (" << x << ", " << y << ")";
    EXPECT_EQ(FirstDifference(committed, DrawTileSheet()), "")
        << "regenerate ui/art/ with the flumox-art target and commit the result";
}

TEST(CommittedArt, IconsHaveTransparentGroundAndMatchTheGenerator) {
    for (int size : IconSizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        const QImage committed(QString(":/art/icons/flumox-%1.png").arg(size));
        ASSERT_FALSE(committed.isNull());
        ASSERT_EQ(committed.size(), QSize(size, size));
        EXPECT_TRUE(committed.hasAlphaChannel());
        const int last = size - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(committed.pixel(corner)), 0);
        EXPECT_EQ(qAlpha(committed.pixel(size / 2, size / 2)), 255);
        EXPECT_EQ(FirstDifference(committed.convertToFormat(QImage::Format_ARGB32),
                                  DrawIcon(size).convertToFormat(QImage::Format_ARGB32)),
                  "");
    }
}

}  // namespace
}  // namespace flumox::art
