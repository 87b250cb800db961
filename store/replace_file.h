#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace flumox {

// Replaces a file's contents so that it holds either the old or the complete
// new contents, never a mixture or a cut-off file: the new contents go to a
// fresh file in the same directory, are flushed to disk, and only then renamed
// over the old one. On failure the old file is untouched, the fresh file is
// removed, and `failure` says which step failed and why.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents, std::string& failure);

}  // namespace flumox
