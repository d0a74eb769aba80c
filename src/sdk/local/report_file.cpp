/*
 * Appends reports to a file as lines of JSON, and moves the file aside first when the next line
 * would take it past its limit.
 */
#include "sdk/local/report_file.h"

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "sdk/local/local_settings.h"

namespace Sdk {

void ReportFile::Append(Json report) {
    report.Set("time", Clock::UnixSeconds());
    const std::string line = report.Dump() + '\n';
    const std::filesystem::path file = InDataFolder(_name);

    std::error_code missing, stuck;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    // With 262,100 bytes on disk, a line of 44 bytes still fits and one of 45 moves the file.
    if (!missing && size + line.size() > mostBytes)
        std::filesystem::rename(file, InDataFolder(_name + ".old"), stuck);

    // After a failed rename the report is dropped, so that the full file does not grow.
    const bool written = !stuck && std::ofstream(file, std::ios::app) << line << std::flush;
    if (!written && !std::exchange(_hasWarned, true))
        Log::Warning("Reports cannot be written to {}.", file.string());
}

} // namespace Sdk
