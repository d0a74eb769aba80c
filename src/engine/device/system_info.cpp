/*
 * Collects figures about the machine from system calls and from Linux's /proc and /sys files,
 * falling back to 0 or "Unknown" where a file or the system's name cannot be read.
 */
#include "engine/device/system_info.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr int64_t Megabyte = 1 << 20;

std::string OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "Unknown";
}

int ProcessorFrequency() {
    std::ifstream processors("/proc/cpuinfo");
    for (std::string line; std::getline(processors, line);) {
        // From "cpu MHz : 2400.123" this gives 2400, as `atoi` skips the blank and stops at the
        // point. The first processor listed stands for them all.
        if (line.starts_with("cpu MHz")) return std::atoi(line.c_str() + line.find(':') + 1);
    }
    return 0;
}

int64_t GraphicsMemoryBytes() {
    int64_t bytes = 0;
    // If the file cannot be opened, nothing is read and `bytes` stays 0.
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    return bytes;
}

} // namespace

SystemInfo SystemInfo::Read() {
    // 4194304 pages of 4096 bytes, for example, come out as 16384 megabytes.
    const int64_t memoryBytes = int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE);
    return {
        .operatingSystem = OperatingSystem(),
        .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
        .processorFrequency = ProcessorFrequency(),
        .systemMemorySize = static_cast<int>(memoryBytes / Megabyte),
        .graphicsMemorySize = static_cast<int>(GraphicsMemoryBytes() / Megabyte),
    };
}

} // namespace Engine
