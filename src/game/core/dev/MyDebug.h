#pragma once
#include <string_view>

// Log lines that only debug builds write; release builds drop them. Both write ordinary lines.
class MyDebug {
public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};
