// Where this user's games meet: a folder nobody else can change, judged by
// the path as it is named, one name at a time, never made through a link
// that someone else could point elsewhere; and a folder whose name is not
// UTF-8 is a folder like any other.
#include "desktop/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include "desktop/single_instance.h"
#include "desktop/state_home.h"
#include "testing/skip.h"

namespace flumox {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

// The same test for a name as text or as bytes.
[[maybe_unused]] QByteArray Bytes(const QString& text) { return QFile::encodeName(text); }
[[maybe_unused]] QByteArray Bytes(const QByteArray& bytes) { return bytes; }

class PrivateFolder : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("flumox_private_" + std::to_string(::getpid()) + "_" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        ::chmod(root_.c_str(), 0755);
        Folder("victim", 0700);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Folder(const std::string& name, mode_t mode) const {
        const fs::path folder = root_ / name;
        fs::create_directories(folder);
        ::chmod(folder.c_str(), mode);
        return folder;
    }
    void SetEnv(const std::string& name, const std::string& value) {
        if (!saved_.count(name)) {
            const char* now = std::getenv(name.c_str());
            saved_[name] = now ? std::optional<std::string>(now) : std::nullopt;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void UnsetEnv(const std::string& name) {
        SetEnv(name, "");
        ::unsetenv(name.c_str());
    }

    fs::path root_;
    std::map<std::string, std::optional<std::string>> saved_;
};

// A link on the way is followed only where nobody but root and this user
// could have put it or could change it; a refused one makes nothing.
TEST_F(PrivateFolder, ALinkOnTheWayIsJudgedAsNamed) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        const char* holder;  // the folder holding the link, and its mode
        mode_t holderMode;
        uid_t linkOwner;  // -1: this user
        bool followed;
    } cases[] = {
        {"this user's link in a private folder", "own", 0700, static_cast<uid_t>(-1), true},
        {"this user's link in a folder others may write", "pub", 0777, static_cast<uid_t>(-1), false},
        {"another user's link in a folder others may write", "pub-other", 0777, Nobody, false},
        {"another user's link in a sticky folder", "sticky-other", 01777, Nobody, false},
    };
    for (const auto& c : cases) {
        if (c.linkOwner != static_cast<uid_t>(-1) && !root) {
            std::printf("skipped: %s (needs root for another user's link)\n", c.name);
            continue;
        }
        const fs::path target = Folder(std::string("target-") + c.holder, 0700);
        const fs::path link = Folder(c.holder, c.holderMode) / "st";
        fs::create_directory_symlink(target, link);
        if (c.linkOwner != static_cast<uid_t>(-1)) {
            ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, -1), 0);
        }
        const std::string named = (link / "flumox").string();
        const std::string made = MakeFolderOnlyThePlayerCanChange(named);
        EXPECT_EQ(made, c.followed ? (target / "flumox").string() : std::string()) << c.name;
        EXPECT_EQ(fs::exists(target / "flumox"), c.followed) << c.name << ": made through the link";
        EXPECT_EQ(OnlyThePlayerCanChange(named), made) << c.name;
    }
    if (!root) FLUMOX_SKIP("another user's links need root; this user's were judged");
}

// A state or runtime folder named in bytes that are no UTF-8: the games
// still meet there, and the lock beside the socket is made in that very
// folder.
TEST_F(PrivateFolder, AFolderNameIsBytes) {
    int argc = 1;
    char program[] = "flumox_desktop_tests";
    char* argv[] = {program, nullptr};
    const QCoreApplication app(argc, argv);  // the guard listens on the event loop
    const std::string name = "st\xff\xfe-\xe9t\xe9";
    const struct {
        const char* variable;
        fs::path folder;   // what the variable names
        fs::path meeting;  // where the games meet
    } cases[] = {
        {"XDG_STATE_HOME", root_ / ("state-" + name), root_ / ("state-" + name) / "flumox"},
        {"XDG_RUNTIME_DIR", root_ / ("run-" + name), root_ / ("run-" + name)},
    };
    for (const auto& c : cases) {
        UnsetEnv("XDG_RUNTIME_DIR");
        UnsetEnv("XDG_STATE_HOME");
        fs::create_directories(c.folder);
        ::chmod(c.folder.c_str(), 0700);
        SetEnv(c.variable, c.folder.string());
        const QByteArray expected = QByteArray::fromStdString(c.meeting.string());
        EXPECT_EQ(Bytes(RendezvousFolder()).toStdString(), expected.toStdString()) << c.variable;
        const auto server = InstanceServerName(QFile::decodeName(QByteArray::fromStdString(root_.string())));
        ASSERT_TRUE(Bytes(server).startsWith(expected + "/flumox-"))
            << c.variable << ": " << Bytes(server).toStdString();
        SingleInstance instance(server);
        EXPECT_EQ(instance.ClaimFolder(), SingleInstance::Claim::Ours) << c.variable;
        bool locked = false;
        for (const auto& entry : fs::directory_iterator(c.meeting))
            locked = locked || entry.path().filename().string().ends_with(".lock");
        EXPECT_TRUE(locked) << c.variable << ": no lock in " << c.meeting.string();
    }
}

// A home or base folder of another user's (root started with a player's
// home) is left alone: the variable goes, and HOME becomes this user's own.
TEST_F(PrivateFolder, AnotherUsersHomeIsLeftAlone) {
    if (::geteuid() != 0) FLUMOX_SKIP("another user's home needs root to make");
    const fs::path theirs = Folder("theirs", 0700);
    const fs::path mine = Folder("mine", 0700);
    ASSERT_EQ(::chown(theirs.c_str(), Nobody, Nobody), 0);
    const std::string own = OwnHome();
    const struct {
        const char* name;
        const char* variable;
        std::string value;
        std::optional<std::string> after;  // nothing: unset
    } cases[] = {
        {"HOME of another user", "HOME", theirs.string(), own.empty() ? std::nullopt : std::optional(own)},
        {"HOME of this user", "HOME", mine.string(), mine.string()},
        {"a state folder in another user's home", "XDG_STATE_HOME", (theirs / ".local/state").string(), std::nullopt},
        {"a cache folder in another user's home", "XDG_CACHE_HOME", (theirs / ".cache").string(), std::nullopt},
        {"a state folder of this user's yet to be made", "XDG_STATE_HOME", (mine / "a/b").string(),
         (mine / "a/b").string()},
        {"a state folder in root's temporary folder", "XDG_STATE_HOME", (root_ / "state").string(),
         (root_ / "state").string()},
    };
    for (const auto& c : cases) {
        for (const char* name : {"HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            UnsetEnv(name);
        SetEnv(c.variable, c.value);
        const std::vector<std::string> said = KeepToOwnHome();
        const char* now = std::getenv(c.variable);
        EXPECT_EQ(now ? std::optional<std::string>(now) : std::nullopt, c.after) << c.name;
        EXPECT_EQ(said.size(), c.after == c.value ? 0u : 1u) << c.name;
        for (const std::string& line : said)
            EXPECT_NE(line.find(c.value + ") belongs to another user"), std::string::npos) << line;
    }
    EXPECT_TRUE(fs::is_empty(theirs));
}

}  // namespace
}  // namespace flumox
