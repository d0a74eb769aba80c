/*
 * Runs the measurements named on the command line, or all of them when none is named, and turns
 * the report into an exit status. They run in the order of the table, not of the arguments, and a
 * repeated name runs once.
 */
#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

#include "garden/measurements.h"

namespace {

struct Measurement {
    std::string_view name;
    void (*run)(Bench::Report&);
};

constexpr Measurement measurements[] = {
    {"start", Bench::MeasureStart}, {"frames", Bench::MeasureFrames},
    {"logic", Bench::MeasureLogic}, {"allocations", Bench::MeasureAllocations},
    {"soak", Bench::MeasureSoak},
};

bool IsKnown(std::string_view name) {
    return std::ranges::count(measurements, name, &Measurement::name) > 0;
}

} // namespace

/// The exit status is 0 when every target is met, 1 when not, and 2 for a bad argument.
int main(int argc, char** argv) try {
    const std::vector<std::string_view> names(argv + 1, argv + argc);
    // Tested before the names are checked, because the table does not hold this one.
    // `MeasureStart` launches the program this way as its child.
    if (names.size() == 1 && names[0] == "measured-process") {
        Bench::RunMeasuredProcess();
        return 0;
    }
    if (!std::ranges::all_of(names, IsKnown)) {
        std::cerr << "Usage: garden-bench [start] [frames] [logic] [allocations] [soak]\n";
        return 2;
    }

    Bench::Report report;
    for (const Measurement& measurement : measurements) {
        if (names.empty() || std::ranges::count(names, measurement.name) > 0)
            measurement.run(report);
    }
    return report.AllMet() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "garden-bench: " << error.what() << "\n";
    return 1;
}
