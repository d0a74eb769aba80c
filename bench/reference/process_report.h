#pragma once

// What a process under measurement says on its standard output, a line at a time.

#include <string>

namespace Bench {

/// Marks a moment, such as the end of the first frame. Whoever reads the line notes the time.
void ReportMoment();
/// The last line: the most memory that the process has had resident, in megabytes.
void ReportPeakMemory();

/// A figure of this process from the system, such as "VmRSS".
double ProcessMegabytes(const std::string& field);

} // namespace Bench
