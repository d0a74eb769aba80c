#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The whole contents of a file. Throws an error that names the file when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file in one step, making its folder if need be, so that no reader ever finds half of
/// it. Throws an error that names the file, and then leaves the old contents as they were.
void WriteFile(const std::filesystem::path& file, std::string_view contents);

/// True for a file that exists; never throws.
bool IsFile(const std::filesystem::path& file);

} // namespace Engine
