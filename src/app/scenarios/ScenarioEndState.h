#pragma once
#include <filesystem>
#include <string>

// A fingerprint of what a run leaves behind in its data folder: the profile file as written and
// every analytics event line without its wall-clock "time". Two runs of one scenario with one
// seed must leave the same fingerprint. Sixteen hexadecimal digits.
[[nodiscard]] std::string EndStateHash(const std::filesystem::path& dataFolder);
