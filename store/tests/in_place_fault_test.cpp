// A save that meets a fault before it has written a byte: the file-size limit,
// a full disk, no inodes left. Written in place (a folder that refuses new
// files) or through a fresh file, the old save stays byte for byte. The full
// file systems are small tmpfs mounts, made where root may mount; skipped
// otherwise.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "store/replace_file.h"
#include "store/tests/other_process.h"
#include "testing/skip.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

enum class Fault { FileSizeLimitZero, DiskFull, NoInodesLeft };

struct FaultCase {
    const char* name;
    Fault fault;
    bool folderRefusesNewFiles;  // then the save may only write in place
    const char* reason;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

const std::string OldSave = "the old save\r\n";
// Larger than the old save, so that it needs blocks the disk no longer has.
const std::string NewContents(3 * 4096, 'n');

class InPlaceFaultTest : public testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("flumox_fault_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(root_);
        fs::create_directories(root_);
        ::chmod(root_.c_str(), 0755);
        folder_ = root_;
        if (GetParam().fault != Fault::FileSizeLimitZero) {
            const char* options = GetParam().fault == Fault::DiskFull ? "size=64k,mode=0755" : "nr_inodes=8,mode=0755";
            if (::geteuid() != 0 || ::mount("flumox-test", root_.c_str(), "tmpfs", 0, options) != 0)
                FLUMOX_SKIP("cannot mount a small tmpfs (needs root where mounts are allowed)");
            mounted_ = true;
        }
        std::ofstream(folder_ / "Flumox.dat", std::ios::binary) << OldSave;
        ::chmod((folder_ / "Flumox.dat").c_str(), 0644);
        if (::geteuid() == 0) ::chown((folder_ / "Flumox.dat").c_str(), Nobody, Nobody);
        if (::geteuid() == 0) ::chown(folder_.c_str(), Nobody, Nobody);
        Fill();
        ::chmod(folder_.c_str(), GetParam().folderRefusesNewFiles ? 0555 : 0755);
    }
    void TearDown() override {
        ::chmod(folder_.c_str(), 0755);
        if (mounted_) ::umount2(root_.c_str(), MNT_DETACH);
        fs::remove_all(root_);
    }

    // Uses up what the fault takes away, as root, who sees the same free space.
    void Fill() {
        if (GetParam().fault == Fault::DiskFull) {
            std::ofstream filler(folder_ / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            while (filler.write(block.data(), block.size())) filler.flush();
        }
        if (GetParam().fault == Fault::NoInodesLeft)
            for (int n = 0; std::ofstream(folder_ / ("filler" + std::to_string(n))).good(); ++n) {
            }
    }

    fs::path root_;
    fs::path folder_;
    bool mounted_ = false;
};

TEST_P(InPlaceFaultTest, OldSaveStaysByteForByte) {
    const FaultCase& c = GetParam();
    const std::set<std::string> before = Names(folder_);
    const bool asNobody = ::geteuid() == 0;
    const ChildResult result = InChild(
        [&](int words) {
            if (c.folderRefusesNewFiles && ::access(folder_.c_str(), W_OK) == 0) return SkipCode;
            if (c.fault == Fault::FileSizeLimitZero) {
                ::signal(SIGXFSZ, SIG_IGN);  // as the game does
                const rlimit none{0, 0};
                ::setrlimit(RLIMIT_FSIZE, &none);
            }
            std::string failure;
            const bool saved = ReplaceFileContents(folder_ / "Flumox.dat", NewContents, failure);
            Say(words, failure);
            return saved ? 0 : 1;
        },
        asNobody ? Nobody : static_cast<uid_t>(-1), asNobody ? Nobody : static_cast<gid_t>(-1));
    if (result.code == SkipCode) FLUMOX_SKIP("cannot run as a user whom permission bits bind");

    EXPECT_EQ(result.code, 1) << result.words;
    EXPECT_NE(result.words.find(c.reason), std::string::npos) << result.words;
    EXPECT_EQ(ReadBytes(folder_ / "Flumox.dat"), OldSave);
    EXPECT_EQ(Names(folder_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InPlaceFaultTest,
    testing::Values(FaultCase{"FileSizeLimitZeroInPlace", Fault::FileSizeLimitZero, true, "file-size limit"},
                    FaultCase{"DiskFullInPlace", Fault::DiskFull, true, "free space"},
                    // A full disk is no folder that refuses new files: never in place.
                    FaultCase{"NoInodesLeftNotInPlace", Fault::NoInodesLeft, false, "cannot create a file beside it"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace flumox
