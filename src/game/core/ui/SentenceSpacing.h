#pragma once
#include <string>
#include <string_view>

// Display labels from code names: "LaserHomingRockets" reads "Laser Homing Rockets".
class SentenceSpacing {
public:
    // A blank goes before every capital that follows a character that is neither a blank nor a
    // capital; with `preserveAcronyms` also before the last capital of a run that a small letter
    // follows ("ABCDef" -> "ABC Def"). An empty or all-white-space text gives "".
    [[nodiscard]] static std::string AddSpaces(std::string_view text, bool preserveAcronyms);
};
