/*
 * Replaces the global `operator new` and `operator delete` with malloc and free, and counts the
 * requests in a thread-local counter, so that callers take the difference of two readings.
 */
#include "garden/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t Bench::AllocationCount() {
    return allocations;
}

// The library's array and non-throwing forms go through these.

void* operator new(std::size_t size) {
    // Counted before the attempt, so a request that fails counts too.
    ++allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
