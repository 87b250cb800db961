// The game draws from pixels written at build time from the committed images
// in ui/art/; these tests catch a build step that wrote anything else.

#include <gtest/gtest.h>

#include <string>

#include <QImage>
#include <QString>

#include "ui/board/art_loading.h"
#include "ui/board/art_pixels.h"

namespace flumox {
namespace {

// The file under FLUMOX_ART_DIR is converted to ARGB32, so that pixel() returns the same ARGB
// words as the compiled table. A missing file gives a null image, which the test checks before
// comparing.
QImage Committed(const char* file) {
    return QImage(QStringLiteral(FLUMOX_ART_DIR "/") + QString::fromLatin1(file))
        .convertToFormat(QImage::Format_ARGB32);
}

// Returns an empty string when both images match. Otherwise it reports a size mismatch, or the
// first differing pixel found by scanning row by row, so a failure says where the images part.
std::string FirstDifference(const QImage& committed, const ArtPixels& compiled) {
    if (committed.width() != compiled.width || committed.height() != compiled.height) return "sizes differ";
    for (int y = 0; y < compiled.height; ++y)
        for (int x = 0; x < compiled.width; ++x)
            if (committed.pixel(x, y) != compiled.argb[y * compiled.width + x])
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

TEST(ArtPixels, EachCompiledImageIsItsCommittedImage) {
    const struct {
        const char* file;
        const ArtPixels& compiled;
    } cases[] = {
        {"tilesheet.png", TileSheetPixels},          {"icons/flumox-16.png", WindowIcon16Pixels},
        {"icons/flumox-32.png", WindowIcon32Pixels}, {"icons/flumox-48.png", WindowIcon48Pixels},
        {"icons/flumox-64.png", WindowIcon64Pixels},
    };
    for (const auto& c : cases) {
        // Each failure is tagged with its file name.
        SCOPED_TRACE(c.file);
        const QImage committed = Committed(c.file);
        ASSERT_FALSE(committed.isNull());
        EXPECT_EQ(FirstDifference(committed, c.compiled), "");
    }
}

TEST(ArtPixels, TheTileSheetIsTheCommittedSheetAsOpaquePixels) {
    const QImage sheet = LoadTileSheet();
    // LoadTileSheet yields RGB32. Converting that back to ARGB32 gives every pixel full alpha, so
    // the sheet can equal the committed one only if the committed sheet is fully opaque.
    EXPECT_EQ(sheet.format(), QImage::Format_RGB32);
    EXPECT_EQ(sheet.convertToFormat(QImage::Format_ARGB32), Committed("tilesheet.png"));
}

}  // namespace
}  // namespace flumox
