#pragma once

namespace flumox {

// Without XDG_RUNTIME_DIR (a root shell, a start over ssh or from cron) the
// toolkit falls back to a folder of its own in the temporary folder and warns
// about it on every start, which reads like an error. This makes that same
// folder, private to the user, and names it in XDG_RUNTIME_DIR, so that the
// start is quiet. A folder of that name that is not the user's own private
// one, or that others could move away (OnlyThePlayerCanChange), is left
// alone: the toolkit then refuses it and says why.
void ProvideRuntimeFolder();

// Whether XDG_RUNTIME_DIR names the folder ProvideRuntimeFolder made: a
// temporary folder, not one the session gave.
bool RuntimeFolderProvided();

}  // namespace flumox
