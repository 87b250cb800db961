#pragma once

#include <QObject>

#include <chrono>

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

    // The session is ending: from now on these signals are ignored, so that
    // none ends the save in progress nor gives the process its own exit
    // status. The first signal relayed does this itself.
    static void IgnoreFromNowOn();

    // How long the event loop may take to answer a relayed signal, and the
    // process to end once the game has saved.
    static constexpr std::chrono::seconds AnswerWithin{5};

    // For a window that waits on a display that does not answer: from now on
    // a thread of its own watches the relayed signals. When the event loop
    // has not taken one within AnswerWithin, it runs `save` (a save that
    // touches no widget) and ends the process with status 0; when the loop
    // took it and `saved` says the game's end is saved, but the process is
    // still there AnswerWithin later (the toolkit waits on the display on its
    // way out), it ends the process with status 0 too. Both are called on
    // the watch's thread. A test gives a shorter `answerWithin` rather than
    // wait out the real one.
    void WatchWithLastResort(void (*save)(), bool (*saved)(), std::chrono::milliseconds answerWithin = AnswerWithin);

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
