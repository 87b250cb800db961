#include "desktop/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "desktop/private_folder.h"

namespace flumox {
namespace {

bool provided = false;

// The name the toolkit itself would choose: runtime-<user> in the temporary folder.
QByteArray FallbackFolder(uid_t user) {
    const passwd* entry = ::getpwuid(user);
    const QByteArray name = entry && entry->pw_name && *entry->pw_name ? QByteArray(entry->pw_name)
                                                                       : QByteArray::number(user);
    return QFile::encodeName(QDir::tempPath()) + "/runtime-" + name;
}

}  // namespace

void ProvideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray folder = FallbackFolder(::getuid());
    ::mkdir(folder.constData(), 0700);  // or there already: checked next
    const std::string real = OnlyThePlayerCanChange(folder.toStdString(), 0700);
    if (real.empty()) return;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(real));
    provided = true;
}

bool RuntimeFolderProvided() { return provided; }

}  // namespace flumox
