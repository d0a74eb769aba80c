// What libFuzzer calls in garden-fuzz. FUZZ_TARGET in the environment names the target.

#include <cstdlib>

#include "fuzz/json_mutator.h"
#include "fuzz/targets.h"

namespace {

std::string_view TextOf(const std::uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

Fuzz::Target& ChosenTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    // Never destroyed: libFuzzer leaves by exit, when what a run stands on is gone already.
    static Fuzz::Target* const target = Fuzz::MakeTarget(name ? name : "").release();
    return *target;
}

} // namespace

extern "C" {

size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

/// Fontconfig keeps offsets in place of pointers, so what it holds for a living run looks lost.
const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig";
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ChosenTarget().Feed(TextOf(data, size));
    return 0;
}

size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Engine::RandomStream random(seed);
    const auto json = seed % 3 != 0 ? Fuzz::MutateJson(TextOf(data, size), random) : std::nullopt;
    if (!json || json->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*json, data);
    return json->size();
}
}
