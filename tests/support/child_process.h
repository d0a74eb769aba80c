#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/device/file_descriptor.h"

namespace Testing {

/// The path of one of this build's programs, such as "garden-drive".
std::string BuiltProgram(const std::string& name);

/// Another program, with its three streams in the test's hands. It never outlives the test.
/// To change its environment, start it through `env`.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void Write(const std::string& text);
    void CloseInput();
    /// Waits for the next line of standard output; empty at its end.
    std::string ReadLine();
    /// Waits for the end of standard output.
    std::string ReadToEnd();
    /// All that has been written to standard error so far.
    std::string Errors() const;

    void Signal(int signal) const;
    /// Waits for the exit status, which is 128 and the signal's number if a signal ended it.
    int Wait();

private:
    pid_t _id = 0; ///< 0 once it has been waited for.
    Engine::FileDescriptor _input;
    Engine::FileDescriptor _output;
    Engine::FileDescriptor _errors;
};

struct ProgramResult {
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs a program to its end on a short input.
ProgramResult RunProgram(std::vector<std::string> command, const std::string& input = {});

} // namespace Testing
