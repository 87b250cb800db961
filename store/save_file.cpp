#include "store/save_file.h"

#include <fstream>
#include <iostream>
#include <string>

#include "store/replace_file.h"
#include "store/save_text.h"

namespace flumox {

SavedGame RestoreGame(const std::filesystem::path& file) {
    // A file that cannot be opened reads as one without lines.
    std::ifstream in(file, std::ios::binary);
    return ReadSave(in);
}

bool SaveGame(const SaveValues& values, const std::filesystem::path& file, std::string* failure) {
    std::string reason;
    if (ReplaceFileContents(file, FormatSave(values), reason)) return true;
    std::cerr << "Flumox: the game could not be saved to " << file.string() << " (" << reason << ")\n";
    if (failure) *failure = reason;
    return false;
}

}  // namespace flumox
