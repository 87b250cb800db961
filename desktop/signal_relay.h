#pragma once

#include <QObject>

class QSocketNotifier;

namespace flumox {

// Turns the signals that end a session from outside (SIGTERM, SIGHUP, SIGINT,
// SIGQUIT) into a Qt signal on the event loop. The handler itself only writes
// the signal's number into a socket pair; everything else happens later, on
// the GUI thread, between two events. One relay per process. A session ends
// once: after the first of these signals, the others change nothing.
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

    // The session is ending: from now on these signals are ignored, so that
    // none ends the save in progress nor gives the process its own exit
    // status. The first signal relayed does this itself.
    static void IgnoreFromNowOn();

signals:
    void Received(int signalNumber);

private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
};

// A write to a standard error that nobody reads any more (SIGPIPE), or past
// the file-size limit (SIGXFSZ), would end the process in the middle of a
// save; ignored, the write fails instead and the save fails cleanly. For the
// whole process, before anything else runs.
void IgnoreSignalsThatWouldEndASave();

}  // namespace flumox
