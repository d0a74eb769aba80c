#pragma once

#include <csignal>

#include "support/child_process.h"

namespace Testing {

/// An X server of the test's own, for a real window on a machine with no display.
class VirtualDisplay {
public:
    VirtualDisplay()
        : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp",
                   "-noreset"}),
          _name(":" + _server.ReadLine()) {}

    /// Asked nicely, the server takes its socket and its lock file with it.
    ~VirtualDisplay() {
        _server.Signal(SIGTERM);
        _server.Wait();
    }

    /// What DISPLAY has to hold.
    const std::string& Name() const { return _name; }

private:
    ChildProcess _server;
    std::string _name;
};

} // namespace Testing
