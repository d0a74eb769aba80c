/*
 * Writes the lines that a measuring parent reads, each flushed at once so that its arrival can be
 * timed, and takes memory figures from Linux's process status.
 */
#include "reference/process_report.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace Bench {

void ReportMoment() {
    std::cout << "now" << std::endl;
}

void ReportPeakMemory() {
    std::cout << ProcessMegabytes("VmHWM") << std::endl;
}

double ProcessMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The system gives kilobytes: "VmHWM: 51200 kB" becomes 50. The number's parsing stops at
        // the unit.
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("The system does not report " + field + ".");
}

} // namespace Bench
