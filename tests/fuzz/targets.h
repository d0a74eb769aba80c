#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace Fuzz {

/// One way in for bytes that the game did not write itself. Only one target exists at a time.
class Target {
public:
    virtual ~Target() = default;

    /// The game may refuse the input and log what it likes. This throws only when the game has
    /// broken a promise, or has let an error escape.
    virtual void Feed(std::string_view input) = 0;
};

struct TargetKind {
    std::string_view name; ///< Also of the folder of its first inputs, in tests/fuzz/inputs.
    std::unique_ptr<Target> (*make)();
};

std::span<const TargetKind> TargetKinds();
/// Throws, with the names that there are, for any other.
std::unique_ptr<Target> MakeTarget(std::string_view name);

} // namespace Fuzz
