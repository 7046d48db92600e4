#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace engine {

// The whole of a file as bytes in a string. Empty when the path is not a regular file, cannot be
// opened or read, or holds more than `maxBytes` (so a runaway file can't fill the memory).
// Nothing is logged: the caller knows what the file was for and says so.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                                       std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

} // namespace engine
