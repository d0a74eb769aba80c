#include "host/quit_signal.h"

#include <atomic>
#include <csignal>

namespace Host {
namespace {

// A signal is sent to the process and not to a run, and its handler can reach nothing but a global.
std::atomic<bool> quitSignalled = false;

void Catch(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

void CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM}) Catch(signal, [](int) { quitSignalled = true; });
    // An empty handler, unlike SIG_IGN, is not passed on to the browser that opens a link.
    for (const int signal : {SIGPIPE, SIGXFSZ}) Catch(signal, [](int) {});
}

bool WasQuitSignalled() {
    return quitSignalled;
}

} // namespace Host
