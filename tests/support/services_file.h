#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace Testing {

/// Writes the file that steers the stand-ins from the next start on.
inline void WriteServices(const std::filesystem::path& dataFolder, std::string_view json) {
    Engine::WriteFile(dataFolder / "services.json", json);
}

/// The lines of a stand-in's report file; none when there is no such file.
inline std::vector<Engine::Json> ReadReports(const std::filesystem::path& file) {
    const std::string text = Engine::IsFile(file) ? Engine::ReadFile(file) : "";
    std::vector<Engine::Json> reports;
    for (const std::string_view line : Engine::Split(text, '\n')) {
        if (!line.empty()) reports.push_back(Engine::Json::Parse(line));
    }
    return reports;
}

} // namespace Testing
