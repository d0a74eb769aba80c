#pragma once

#include <functional>
#include <string>

#include "host/options.h"

namespace App {

/// What a program says of itself under --help.
struct ProgramInfo {
    std::string name;
    std::string description;
    std::string footer;
};

/// The `main` of a program: reads the options and hands them to `run`. Gives the exit status: 0
/// when all went well, 2 for a bad option, and 1 when `run` throws. Errors go to standard error.
int Main(int argc, const char* const* argv, const ProgramInfo& program,
         const std::function<void(const Host::Options&)>& run);

} // namespace App
