#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Orvane {

// Texts of the GDPR window as the window draws them: its texts are drawn as stored, left to
// right, so right-to-left languages are turned into display order here, line by line (the
// window never wraps them: the description overflows instead).
class ConsentTextShaping {
public:
    // Arabic: contextual letter forms and lam-alef ligatures, diacritics dropped, Arabic-Indic
    // digits, each line in display order.
    [[nodiscard]] static std::string ShapeArabic(std::string_view utf8);
    // Hebrew: each line in display order (numbers and Latin words keep their reading order).
    [[nodiscard]] static std::string ShapeHebrew(std::string_view utf8);
    // Without blanks, tabs or line breaks at either end.
    [[nodiscard]] static std::string Trim(std::string_view utf8);
    // The last blank becomes a line break, for button texts of `minCharacters` or more.
    [[nodiscard]] static std::string BreakAtLastBlank(std::string_view utf8, std::size_t minCharacters);
    // Characters (code points), not bytes.
    [[nodiscard]] static std::size_t CharacterCount(std::string_view utf8);
};

} // namespace Orvane
