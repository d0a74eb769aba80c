#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"
#include "sdk/service.h"

namespace Sdk {

/// A file in the data folder with one line of JSON for each report. When it is full it becomes
/// `<name>.old`, in place of the last such file.
class ReportFile {
public:
    static constexpr std::uintmax_t mostBytes = 256 * 1024;

    explicit ReportFile(std::string name) : _name(std::move(name)) {}

    /// Adds the time to the report. A file that cannot be written costs one warning.
    void Append(Json report);

private:
    std::string _name;
    bool _hasWarned = false;
};

} // namespace Sdk
