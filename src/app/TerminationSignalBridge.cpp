/*
 * Carries a signal out of its handler through a connected socket pair: the handler writes to one
 * end, and a notifier on the other calls `drain` from the event loop, where ordinary code may run.
 */
#include "app/TerminationSignalBridge.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

#include <array>
#include <stdexcept>

namespace orvane {

namespace {

// A signal handler can reach nothing but process-wide state: the write end of
// the pipe and the handlers it replaced.
int signalPipe[2] = {-1, -1};
struct sigaction previousTerm {};
struct sigaction previousInt {};

// `write` may be called from a signal handler. errno is restored because the interrupted code may
// be about to read it.
extern "C" void writeSignalByte(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TerminationSignalBridge::TerminationSignalBridge(std::function<void()> onTermination, QObject* parent)
    : QObject(parent), onTermination_(std::move(onTermination)) {
    if (signalPipe[0] != -1) {
        throw std::logic_error("only one termination signal bridge may exist");
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        throw std::runtime_error("cannot create the termination signal pipe");
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { drain(); });

    // Installed last, once the pair and the notifier exist for the handler to use.
    struct sigaction action {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm);
    ::sigaction(SIGINT, &action, &previousInt);
}

// The handlers go back first, so later signals do not write to closed descriptors.
TerminationSignalBridge::~TerminationSignalBridge() {
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
    notifier_.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

// Reads until the non-blocking socket is empty, so several signals waiting together cause one
// call.
void TerminationSignalBridge::drain() {
    std::array<char, 64> bytes{};
    bool signalled = false;
    while (::read(signalPipe[1], bytes.data(), bytes.size()) > 0) {
        signalled = true;
    }
    if (signalled && onTermination_) {
        onTermination_();
    }
}

}  // namespace orvane
