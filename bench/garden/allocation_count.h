#pragma once

#include <cstdint>

namespace Bench {

/// How often the calling thread has used `operator new`, which this program replaces.
std::int64_t AllocationCount();

} // namespace Bench
