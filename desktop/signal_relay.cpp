#include "desktop/signal_relay.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include <QSocketNotifier>

namespace flumox {
namespace {

constexpr int RelayedSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// [0] is read by the event loop, [1] written by the handler.
int relayEnds[2] = {-1, -1};
bool ending = false;

// The watch: [0] read by its thread, [1] written by the handler. Who took the
// first relayed signal decides who ends the game.
int watchEnds[2] = {-1, -1};
enum Taker : int { NobodyYet, TheLoop, TheWatch };
std::atomic<int> taker{NobodyYet};
void (*lastResort)() = nullptr;
bool (*savedAtTheEnd)() = nullptr;
std::chrono::milliseconds answerWithin = SignalRelay::AnswerWithin;

void WriteSignalNumber(int signalNumber) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: should the pipe ever be full, a signal is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(relayEnds[1], &byte, 1);
    if (watchEnds[1] >= 0) {
        [[maybe_unused]] const ssize_t watched = ::write(watchEnds[1], &byte, 1);
    }
    errno = savedErrno;
}

// Blocked in a read until the first relayed signal, for the life of the
// process. An event loop that does not take it in time waits on the display
// and will not run again soon: nothing changes the game meanwhile, so its
// plain values can be saved from here.
void Watch() {
    unsigned char byte = 0;
    while (::read(watchEnds[0], &byte, 1) != 1)
        if (errno != EINTR) return;
    const auto answerBy = std::chrono::steady_clock::now() + answerWithin;
    while (taker.load() == NobodyYet && std::chrono::steady_clock::now() < answerBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int nobody = NobodyYet;
    if (taker.compare_exchange_strong(nobody, TheWatch)) {
        if (lastResort) lastResort();
        ::_exit(0);
    }
    while (!savedAtTheEnd()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(answerWithin);
    ::_exit(0);
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : RelayedSignals) ::sigaction(signalNumber, &action, nullptr);
}

}  // namespace

SignalRelay::SignalRelay(QObject* parent) : QObject(parent) {
    if (relayEnds[0] >= 0) return;  // another relay owns the signals
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, relayEnds) != 0) {
        relayEnds[0] = relayEnds[1] = -1;
        return;
    }
    ending = false;
    notifier_ = new QSocketNotifier(relayEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalRelay::Drain);
    SetHandler(&WriteSignalNumber);
}

SignalRelay::~SignalRelay() {
    if (!notifier_) return;
    SetHandler(ending ? SIG_IGN : SIG_DFL);
    delete notifier_;
    ::close(relayEnds[0]);
    ::close(relayEnds[1]);
    relayEnds[0] = relayEnds[1] = -1;
}

void SignalRelay::WatchWithLastResort(void (*save)(), bool (*saved)(), std::chrono::milliseconds answerWithin) {
    if (watchEnds[0] >= 0 || !notifier_) return;
    if (::pipe2(watchEnds, O_CLOEXEC) != 0) {
        watchEnds[0] = watchEnds[1] = -1;
        return;
    }
    ::fcntl(watchEnds[1], F_SETFL, O_NONBLOCK);
    lastResort = save;
    savedAtTheEnd = saved;
    flumox::answerWithin = answerWithin;
    std::thread(&Watch).detach();
}

void SignalRelay::IgnoreFromNowOn() {
    ending = true;
    SetHandler(SIG_IGN);
}

void SignalRelay::Drain() {
    unsigned char byte = 0;
    while (::read(relayEnds[0], &byte, 1) == 1) {
        IgnoreFromNowOn();
        int nobody = NobodyYet;
        // Too late: the watch saves and ends the process.
        if (!taker.compare_exchange_strong(nobody, TheLoop) && nobody == TheWatch) return;
        emit Received(byte);
    }
}

void IgnoreSignalsThatWouldEndASave() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace flumox
