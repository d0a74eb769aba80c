#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "host/headless/headless_host.h"

namespace Drive {

/// Carries out one command and gives its answer. One that is refused has changed nothing.
Engine::Json Execute(Host::HeadlessHost& host, std::string_view line);

/// The commands, one a line, for --help.
std::string DescribeCommands();

} // namespace Drive
