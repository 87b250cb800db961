#pragma once

#include <QObject>

class QSocketNotifier;

namespace flumox {

// Turns the signals that end a session from outside (SIGTERM, SIGHUP, SIGINT,
// SIGQUIT) into a Qt signal on the event loop. The handler itself only writes
// the signal's number into a socket pair; everything else happens later, on
// the GUI thread, between two events. One relay per process.
class SignalRelay final : public QObject {
    Q_OBJECT

public:
    explicit SignalRelay(QObject* parent = nullptr);
    ~SignalRelay() override;

    SignalRelay(const SignalRelay&) = delete;
    SignalRelay& operator=(const SignalRelay&) = delete;

    // False when the socket pair could not be made: the signals then keep
    // their default action.
    bool Installed() const { return notifier_ != nullptr; }

signals:
    void Received(int signalNumber);

private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace flumox
