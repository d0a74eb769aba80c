#pragma once

#include <string_view>

namespace Bench {

/// Prints the figures as they come, and remembers whether any missed its target.
class Report {
public:
    static void Heading(std::string_view title);
    static void Figure(std::string_view name, double value, std::string_view unit = "");
    void AtMost(std::string_view name, double value, double limit, std::string_view unit = "");

    bool AllMet() const { return _allMet; }

private:
    bool _allMet = true;
};

} // namespace Bench
