/*
 * Forks a program and ties its input and output to socket pairs and its errors to a file in
 * memory, which can be read at any time. `_id` tells whether there is still a child to signal and
 * wait for. `RunProgram` shows the order for a whole run: write, close the input, read to the end,
 * wait.
 */
#include "support/child_process.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

namespace Testing {
namespace {

using Engine::FileDescriptor;

/// Sockets and not a pipe, because writing to one that is closed need not raise SIGPIPE.
std::pair<FileDescriptor, FileDescriptor> MakeChannel() {
    int ends[2];
    // Close-on-exec keeps the parent's ends out of the new program. If it held the other end of
    // its own input, it would never see that input end.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::runtime_error("Cannot make a socket pair");
    }
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

} // namespace

std::string BuiltProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> command)
    : _errors(memfd_create("errors", MFD_CLOEXEC)) {
    FileDescriptor childInput, childOutput;
    std::tie(_input, childInput) = MakeChannel();
    std::tie(_output, childOutput) = MakeChannel();

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    _id = fork();
    if (_id < 0) throw std::runtime_error("Cannot start " + command[0]);
    // Returning closes the parent's copies of the child's ends; while one is open, `ReadToEnd`
    // cannot finish.
    if (_id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(childInput.Get(), STDIN_FILENO);
    dup2(childOutput.Get(), STDOUT_FILENO);
    dup2(_errors.Get(), STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (_id == 0) return;
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Write(const std::string& text) {
    send(_input.Get(), text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProcess::CloseInput() {
    _input = FileDescriptor();
}

std::string ChildProcess::ReadLine() {
    std::string line;
    // Byte by byte, so that nothing after the newline is lost to the next read.
    for (char c = 0; read(_output.Get(), &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

std::string ChildProcess::ReadToEnd() {
    std::string text;
    char chunk[4096];
    for (ssize_t count = 0; (count = read(_output.Get(), chunk, sizeof chunk)) > 0;) {
        text.append(chunk, count);
    }
    return text;
}

std::string ChildProcess::Errors() const {
    std::string text;
    char chunk[4096];
    // `pread` leaves alone the file offset, which the child shares and writes at.
    for (ssize_t count = 0; (count = pread(_errors.Get(), chunk, sizeof chunk, text.size())) > 0;) {
        text.append(chunk, count);
    }
    return text;
}

void ChildProcess::Signal(int signal) const {
    // `kill` with 0 would signal the test's own process group.
    if (_id > 0) kill(_id, signal);
}

int ChildProcess::Wait() {
    if (_id == 0) throw std::logic_error("The process has been waited for already");
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ProgramResult RunProgram(std::vector<std::string> command, const std::string& input) {
    ChildProcess process(std::move(command));
    process.Write(input);
    process.CloseInput();
    // Waiting first could hang: a child whose output fills the socket does not exit until someone
    // reads.
    std::string output = process.ReadToEnd();
    const int status = process.Wait();
    return {status, std::move(output), process.Errors()};
}

} // namespace Testing
