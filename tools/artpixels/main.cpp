// Writes the art that the game draws from as 32-bit pixels in a C++ source
// file, so that the game starts without decoding an image.
//
//   flumox-art-pixels OUT.cpp NAME IMAGE [NAME IMAGE]...
//
// Each NAME becomes a flumox::ArtPixels of that name (ui/board/art_pixels.h):
// the image's width, height and its pixels as non-premultiplied 0xAARRGGBB,
// row by row.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <QImage>
#include <QString>

namespace {

bool WriteImage(std::ostream& out, const std::string& name, const char* path) {
    const QImage read(QString::fromLocal8Bit(path));
    if (read.isNull()) {
        std::cerr << "flumox-art-pixels: cannot read " << path << "\n";
        return false;
    }
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    // A constant array at namespace scope is the file's own; only the
    // ArtPixels that points at it is seen outside.
    out << "constexpr std::uint32_t " << name << "Data[] = {\n";
    char word[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::snprintf(word, sizeof word, "0x%08xu,", static_cast<unsigned>(row[x]));
            out << word << ((x + 1) % 8 == 0 ? '\n' : ' ');
        }
        out << '\n';
    }
    out << "};\nconst ArtPixels " << name << "{" << image.width() << ", " << image.height() << ", " << name
        << "Data};\n\n";
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || argc % 2 != 0) {
        std::cerr << "usage: flumox-art-pixels OUT.cpp NAME IMAGE [NAME IMAGE]...\n";
        return 2;
    }
    std::ostringstream out;
    out << "// Written by flumox-art-pixels from the images in ui/art/; not to be edited.\n\n"
           "#include \"ui/board/art_pixels.h\"\n\n"
           "namespace flumox {\n\n";
    for (int i = 2; i < argc; i += 2) {
        if (!WriteImage(out, argv[i], argv[i + 1])) return 1;
    }
    out << "}  // namespace flumox\n";
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << out.str();
    file.close();
    if (!file) {
        std::cerr << "flumox-art-pixels: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
