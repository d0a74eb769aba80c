#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace Bench {

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Steady::now() - _start).count();
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point _start = Steady::now();
};

/// Measurements of one thing. The statistics need at least one.
class Samples {
public:
    void Add(double value) { _values.insert(std::ranges::upper_bound(_values, value), value); }
    /// Adds the milliseconds that `work` takes.
    void Time(auto&& work) {
        const Stopwatch watch;
        work();
        Add(watch.Milliseconds());
    }

    double Percentile(int percent) const {
        return _values.at((_values.size() - 1) * percent / 100);
    }
    double Median() const { return Percentile(50); }
    double Mean() const { return std::reduce(_values.begin(), _values.end()) / _values.size(); }

private:
    std::vector<double> _values; ///< In order of size.
};

} // namespace Bench
