#include "desktop/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace flumox {
namespace {

// The name the toolkit itself would choose: runtime-<user> in the temporary folder.
QByteArray FallbackFolder(uid_t user) {
    const passwd* entry = ::getpwuid(user);
    const QByteArray name = entry && entry->pw_name && *entry->pw_name ? QByteArray(entry->pw_name)
                                                                       : QByteArray::number(user);
    return QFile::encodeName(QDir::tempPath()) + "/runtime-" + name;
}

// A folder, not a link to one, of this user's, that nobody else may enter.
bool IsPrivateFolder(const QByteArray& path, uid_t user) {
    struct stat found;
    return ::lstat(path.constData(), &found) == 0 && S_ISDIR(found.st_mode) && found.st_uid == user &&
           (found.st_mode & 07777) == 0700;
}

}  // namespace

void ProvideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const uid_t user = ::geteuid();
    const QByteArray folder = FallbackFolder(user);
    ::mkdir(folder.constData(), 0700);  // or there already: checked next
    if (IsPrivateFolder(folder, user)) qputenv("XDG_RUNTIME_DIR", folder);
}

}  // namespace flumox
