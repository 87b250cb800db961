// Which links the save follows: the player's and root's anywhere, another
// user's only in a folder that nobody but the player and root can write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/save_target.h"

namespace flumox {
namespace {

enum class Who { Player, Root, Other };

uid_t UidOf(Who who) {
    const uid_t player = ::geteuid();
    switch (who) {
        case Who::Player: return player;
        case Who::Root: return 0;
        case Who::Other: break;
    }
    return player == 0 ? 1000 : player + 1;
}

struct LinkRuleCase {
    Who linkOwner;
    Who folderOwner;
    mode_t folderMode;  // permission bits
    bool sticky;
    bool followed;
};

TEST(LinkRule, FollowsOnlyLinksNobodyElseCouldHavePlanted) {
    const LinkRuleCase cases[] = {
        // The player's own links and root's, wherever they are.
        {Who::Player, Who::Other, 0777, false, true},
        {Who::Player, Who::Root, 0777, true, true},
        {Who::Root, Who::Other, 0777, false, true},
        {Who::Root, Who::Root, 0777, true, true},
        // Another user's link in a folder only the player or root can write.
        {Who::Other, Who::Player, 0700, false, true},
        {Who::Other, Who::Player, 0755, false, true},
        {Who::Other, Who::Root, 0755, false, true},
        {Who::Other, Who::Root, 0555, false, true},
        // ... and where someone else could have put it.
        {Who::Other, Who::Root, 0777, false, false},
        {Who::Other, Who::Root, 0777, true, false},
        {Who::Other, Who::Player, 0777, false, false},
        {Who::Other, Who::Player, 0775, false, false},
        {Who::Other, Who::Player, 0757, false, false},
        {Who::Other, Who::Root, 0770, true, false},
        // The folder's owner is the other user: the kernel follows their
        // link in their sticky folder; the save does not.
        {Who::Other, Who::Other, 0700, false, false},
        {Who::Other, Who::Other, 0755, false, false},
        {Who::Other, Who::Other, 0777, true, false},
    };
    for (const LinkRuleCase& c : cases) {
        struct stat folder {};
        folder.st_uid = UidOf(c.folderOwner);
        folder.st_mode = S_IFDIR | c.folderMode | (c.sticky ? S_ISVTX : 0);
        struct stat link {};
        link.st_uid = UidOf(c.linkOwner);
        link.st_mode = S_IFLNK | 0777;
        EXPECT_EQ(MayFollowLink(folder, link), c.followed)
            << "link of " << static_cast<int>(c.linkOwner) << " in a folder of " << static_cast<int>(c.folderOwner)
            << " with mode " << std::oct << c.folderMode << (c.sticky ? " and the sticky bit" : "");
    }
}

}  // namespace
}  // namespace flumox
