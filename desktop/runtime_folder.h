#pragma once

#include <sys/types.h>

#include <QByteArray>

namespace flumox {

// A folder of this user's, seen without following a link, that nobody else
// may write (or, given `exactly`, whose permission bits are exactly those):
// one that someone else made, or left open, is not ours to trust.
bool PrivateFolder(const QByteArray& path, mode_t exactly = 0);

// Without XDG_RUNTIME_DIR (a root shell, a start over ssh or from cron) the
// toolkit falls back to a folder of its own in the temporary folder and warns
// about it on every start, which reads like an error. This makes that same
// folder, private to the user, and names it in XDG_RUNTIME_DIR, so that the
// start is quiet and the toolkit and the game (one game per folder) share one
// private folder. A folder of that name that is not the user's own private one
// is left alone: the toolkit then refuses it and says why, and the game finds
// a folder of its own.
void ProvideRuntimeFolder();

}  // namespace flumox
