#pragma once

#include <sys/types.h>
#include <sys/un.h>

#include <chrono>
#include <map>
#include <memory>

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

namespace flumox {

// The folder where this user's games meet, one that nobody else can change
// all the way down (OnlyThePlayerCanChange): $XDG_RUNTIME_DIR when it is this
// user's own folder with mode 0700 (and not the temporary one the game
// provided), else "flumox" in $XDG_STATE_HOME (~/.local/state), else, as a
// last resort, "flumox-<uid>" in the temporary folder; both made with mode
// 0700. A folder refused is said on standard error, in one line. In bytes, as
// the file system names it, whether or not they are UTF-8. Empty when there
// is none.
QByteArray RendezvousFolder();

// The path of the local socket of the game running in `folder` for this user:
// named after the folder's device and inode, so that a folder renamed, or
// reached another way, is the same game and two folders never share a name,
// in the rendezvous folder. Empty when there is no rendezvous folder (or the
// folder cannot be looked at): the game then runs unguarded.
QByteArray InstanceServerName(const QString& folder);

// One game per folder: a second start hands over to the running one, which
// comes to the front, instead of opening a window of its own whose save would
// undo the first one's. Only games of the same user talk to each other, and
// a game is taken as running while it holds the lock beside the socket, so
// that a stopped or busy game is never replaced.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QByteArray serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        Ours,           // no game runs here: this one is the game (guarded if it can be)
        HandedOver,     // the running game answered that it came to the front
        NotResponding,  // a game runs here but did not answer in time
    };
    // Hands over to a game already running here, or becomes the game that later
    // starts find. A name left by a game that was killed is taken over. When
    // the name cannot be taken at all (no rendezvous folder, say), the game
    // still runs, only unguarded, and says so on standard error.
    Claim ClaimFolder();
    // The running game's process id, when ClaimFolder found one; else 0.
    pid_t RunningPid() const { return runningPid_; }

    // The game is ending: later starts are no longer answered, and wait for it
    // to end (or become the game once it has).
    void StopListening();

signals:
    void RaiseRequested();

private:
    enum class Asked { Raised, Gone, Busy, Foreign, Silent };
    Asked AskToRaise(std::chrono::steady_clock::time_point deadline);
    bool TakeLock();
    bool AddressOf(struct sockaddr_un& address) const;
    Claim NotRespondingUnlessForeign();
    enum class Bound { Listening, Failed };
    Bound Listen();
    void Accept();
    void ReadRequest(int client);

    QByteArray path_;
    QByteArray name_;  // the socket's name in its folder
    int folder_ = -1;  // the rendezvous folder, open for the game's life
    int lock_ = -1;
    int server_ = -1;
    pid_t runningPid_ = 0;
    std::unique_ptr<QSocketNotifier> accepting_;
    std::map<int, std::unique_ptr<QSocketNotifier>> clients_;
};

// Says on standard error, and in a small message box where there is a screen
// to show it on, that the game running in this folder (process `pid`, when
// known) does not respond.
void TellRunningGameDoesNotRespond(pid_t pid);

// Shows the window in front, restored if it was minimised.
void BringToFront(QWidget& window);

}  // namespace flumox
