// Runs every file of the given directories (or the given files) through the
// fuzz target once, so that the corpus serves as a regression test without
// libFuzzer. With --expect, each file must also read exactly as recorded
// (restored or not, and the same values), so that a change of the reader
// shows every input whose reading it changes; --record writes that list.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
std::string DescribeRestore(std::string_view bytes);

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One line per input: its file name, then its description.
std::map<std::string, std::string> ReadExpectations(const fs::path& file) {
    std::map<std::string, std::string> expected;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto space = line.find(' ');
        if (space != std::string::npos) expected[line.substr(0, space)] = line.substr(space + 1);
    }
    return expected;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> files;
    fs::path expectFile, recordFile;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--expect") == 0 && i + 1 < argc) {
            expectFile = argv[++i];
        } else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc) {
            recordFile = argv[++i];
        } else if (fs::is_directory(argv[i])) {
            for (const auto& entry : fs::directory_iterator(argv[i]))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.emplace_back(argv[i]);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 1;
    }
    const auto expected = expectFile.empty() ? std::map<std::string, std::string>{} : ReadExpectations(expectFile);
    std::map<std::string, std::string> described;
    int mismatches = 0;
    for (const auto& file : files) {
        const std::string bytes = ReadAll(file);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const std::string name = file.filename().string();
        described[name] = DescribeRestore(bytes);
        if (expectFile.empty()) continue;
        const auto found = expected.find(name);
        if (found == expected.end() || found->second != described[name]) {
            std::fprintf(stderr, "replay: %s reads as \"%s\", expected \"%s\"\n", name.c_str(), described[name].c_str(),
                         found == expected.end() ? "(no record)" : found->second.c_str());
            ++mismatches;
        }
    }
    if (!recordFile.empty()) {
        std::ofstream out(recordFile);
        for (const auto& [name, description] : described) out << name << ' ' << description << '\n';
    }
    std::printf("replayed %zu inputs, %d differ from the record\n", files.size(), mismatches);
    return mismatches == 0 ? 0 : 1;
}
