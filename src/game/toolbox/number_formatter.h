#pragma once

#include <string>

#include "game/namespaces.h"

namespace Game::Scripts::Additional {

class NumberFormatter {
public:
    /// A count in few letters, cut to one decimal: 999, 1K, 12.3K, 2.1B; 12,3K on a device whose
    /// language writes a decimal comma.
    static std::string Format(int value);
};

} // namespace Game::Scripts::Additional
