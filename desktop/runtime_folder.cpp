/*
 * Sets XDG_RUNTIME_DIR when it is empty or unset, to runtime-<user> in the temporary folder, but
 * only if that folder qualifies with mode exactly 0700; a flag records that it did.
 */
#include "desktop/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <QByteArray>

#include "desktop/private_folder.h"

namespace flumox {
namespace {

bool provided = false;

// The name the toolkit itself would choose: runtime-<user> in the temporary folder.
std::string FallbackFolder(uid_t user) {
    const passwd* entry = ::getpwuid(user);
    // Without a password entry or name, the numeric id serves: uid 1000 gives runtime-1000.
    const std::string name = entry && entry->pw_name && *entry->pw_name ? entry->pw_name : std::to_string(user);
    return TemporaryFolder() + "/runtime-" + name;
}

}  // namespace

void ProvideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const std::string real = MakeFolderOnlyThePlayerCanChange(FallbackFolder(::getuid()), 0700);
    // Refused or out of reach: the variable stays empty.
    if (real.empty()) return;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(real));
    provided = true;
}

bool RuntimeFolderProvided() { return provided; }

}  // namespace flumox
