#include "desktop/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

bool PrivateFolder(const QByteArray& path, mode_t exactly) {
    struct stat status {};
    if (path.isEmpty() || path[0] != '/' || ::lstat(path.constData(), &status) != 0) return false;
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid()) return false;
    return exactly ? (status.st_mode & 0777) == exactly : (status.st_mode & 0077) == 0;
}

void ProvideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray folder = FallbackFolder(::getuid());
    ::mkdir(folder.constData(), 0700);  // or there already: checked next
    if (PrivateFolder(folder, 0700)) qputenv("XDG_RUNTIME_DIR", folder);
}

}  // namespace flumox
