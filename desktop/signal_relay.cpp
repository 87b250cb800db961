#include "desktop/signal_relay.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <QSocketNotifier>

namespace flumox {
namespace {

constexpr int RelayedSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// [0] is read by the event loop, [1] written by the handler.
int relayEnds[2] = {-1, -1};
bool ending = false;

void WriteSignalNumber(int signalNumber) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: should the pipe ever be full, a signal is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(relayEnds[1], &byte, 1);
    errno = savedErrno;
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

void SignalRelay::IgnoreFromNowOn() {
    ending = true;
    SetHandler(SIG_IGN);
}

void SignalRelay::Drain() {
    unsigned char byte = 0;
    while (::read(relayEnds[0], &byte, 1) == 1) {
        IgnoreFromNowOn();
        emit Received(byte);
    }
}

void IgnoreSignalsThatWouldEndASave() {
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace flumox
