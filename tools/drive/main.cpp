/*
 * Reads commands from standard input and prints one line of JSON for each, until the host should
 * quit, the input ends or standard output fails.
 */
#include <iostream>

#include "app/command_line.h"
#include "app/register.h"
#include "drive/commands.h"
#include "drive/line_reader.h"

namespace {

void Play(const Host::Options& options) {
    Host::HeadlessHost host(options, App::RegisterModules);
    Drive::LineReader input;
    while (!host.ShouldQuit() && std::cout) {
        const std::optional<std::string> line = input.Next();
        if (!line) break;
        // The endl flushes each answer, so a program at the other end of a pipe can wait for it
        // before sending its next command.
        std::cout << Drive::Execute(host, *line).Dump() << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    const App::ProgramInfo program{
        .name = "garden-drive",
        .description = "Plays Pet Garden from commands on standard input, with no display.",
        .footer = Drive::DescribeCommands(),
    };
    return App::Main(argc, argv, program, Play);
}
