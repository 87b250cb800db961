#pragma once

#include <map>
#include <memory>

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

namespace flumox {

// The path of the local socket of the game running in a folder for this user:
// a hash of the folder's canonical path and the user id, in the user's runtime
// folder (else the temporary folder). Nothing is created in the game's own folder.
QString InstanceServerName(const QString& folder);

// One game per folder: a second start hands over to the running one, which
// comes to the front, instead of opening a window of its own whose save would
// undo the first one's.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Asks the game already running under this name to come to the front;
    // true when one answered. Fails at once when none listens.
    bool AskRunningToRaise();

    enum class Claim { Ours, HandedOver };
    // Hands over to a game already running here, or becomes the game that later
    // starts find. A name left by a game that was killed is taken over. When
    // the name cannot be taken at all (no runtime folder, say), the game still
    // runs, only unguarded.
    Claim ClaimFolder();

signals:
    void RaiseRequested();

private:
    enum class Bound { Listening, InUse, Failed };
    Bound Listen();
    void Accept();
    void ReadRequest(int client);
    void StopListening();

    QByteArray path_;
    int server_ = -1;
    std::unique_ptr<QSocketNotifier> accepting_;
    std::map<int, std::unique_ptr<QSocketNotifier>> clients_;
};

// Shows the window in front, restored if it was minimised.
void BringToFront(QWidget& window);

}  // namespace flumox
