// flumox-sheetgen: draws the tile sheet and the window icons and writes them
// as PNG files, optionally with enlarged previews for judging the artwork.
//
//   flumox-sheetgen ART_DIR [--preview DIR] [--docs DIR]
//
// ART_DIR receives tilesheet.png and icons/flumox-<size>.png. --preview adds
// sheet-x4.png and boards-x2.png; --docs writes styles-preview.png.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <numeric>

#include "preview.h"
#include "sheet_art.h"

namespace {

bool Save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG")) {
        std::printf("wrote %s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "flumox-sheetgen: cannot write %s\n", qPrintable(path));
    return false;
}

int Usage() {
    std::fprintf(stderr, "usage: flumox-sheetgen ART_DIR [--preview DIR] [--docs DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace flumox::art;
    using flumox::SheetRows;
    QString artDir, previewDir, docsDir;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if ((arg == "--preview" || arg == "--docs") && i + 1 < argc)
            (arg == "--preview" ? previewDir : docsDir) = QString::fromLocal8Bit(argv[++i]);
        else if (!arg.startsWith("--") && artDir.isEmpty()) artDir = arg;
        else return Usage();
    }
    if (artDir.isEmpty()) return Usage();

    const QImage sheet = DrawTileSheet();
    bool ok = QDir().mkpath(artDir + "/icons");
    ok = Save(sheet, artDir + "/tilesheet.png") && ok;
    for (int size : IconSizes) ok = Save(DrawIcon(size), QString("%1/icons/flumox-%2.png").arg(artDir).arg(size)) && ok;

    if (!previewDir.isEmpty()) {
        std::vector<int> all(SheetRows);
        std::iota(all.begin(), all.end(), 0);
        ok = QDir().mkpath(previewDir) && ok;
        ok = Save(DrawSheetPreview(sheet), previewDir + "/sheet-x4.png") && ok;
        ok = Save(DrawBoardsPreview(sheet, all, 2, 5), previewDir + "/boards-x2.png") && ok;
    }
    if (!docsDir.isEmpty()) {
        std::vector<int> all(SheetRows);
        std::iota(all.begin(), all.end(), 0);
        ok = QDir().mkpath(docsDir) && ok;
        ok = Save(DrawBoardsPreview(sheet, all, 2, 5), docsDir + "/styles-preview.png") && ok;
    }
    return ok ? 0 : 1;
}
