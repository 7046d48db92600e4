/*
 * Splits marked-up text into its visible characters and a parallel list with one color for each of
 * them. A stack holds the open color tags, so closing one returns to the color around it.
 */
#include "engine/ui/RichText.h"

#include "engine/math/ColorUtility.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

enum class TagKind { None, ColorOpen, ColorClose, Style };

struct Tag {
    TagKind kind = TagKind::None;
    std::size_t length = 0;
    Color color;
};

Tag ReadTag(std::u32string_view text, std::size_t at) {
    const std::size_t close = text.find(U'>', at);
    // A bracket that closes too late or not at all is no tag, and Parse then keeps the '<' as
    // ordinary text. The limit leaves room for 19 characters between the brackets.
    if (close == std::u32string_view::npos || close - at > 20) return {};
    const std::string body = Utf8::Encode(text.substr(at + 1, close - at - 1));
    const std::size_t length = close - at + 1;
    // Style tags are recognized only to be removed; the result carries no trace of them.
    if (body == "b" || body == "/b" || body == "i" || body == "/i") return {TagKind::Style, length, {}};
    if (body == "/color") return {TagKind::ColorClose, length, {}};
    if (body.rfind("color=", 0) != 0) return {};
    Color color;
    if (!ColorUtility::TryParseHtmlString(body.substr(6), color)) return {};
    return {TagKind::ColorOpen, length, color};
}

} // namespace

RichText::Result RichText::Parse(std::u32string_view text, Color baseColor) {
    Result result;
    std::vector<Color> stack{baseColor};
    for (std::size_t i = 0; i < text.size();) {
        const Tag tag = text[i] == U'<' ? ReadTag(text, i) : Tag{};
        switch (tag.kind) {
        case TagKind::None:
            result.text.push_back(text[i]);
            result.colors.push_back(stack.back());
            ++i;
            continue;
        // The tag replaces the base color but keeps its fade: alpha 0.5 in both gives 0.25.
        case TagKind::ColorOpen: stack.push_back(tag.color * Color(1.0f, 1.0f, 1.0f, baseColor.a)); break;
        case TagKind::ColorClose:
            // The base color stays at the bottom, so a surplus closing tag changes nothing and
            // back() has an entry to read.
            if (stack.size() > 1) stack.pop_back();
            break;
        case TagKind::Style: break;
        }
        i += tag.length;
    }
    return result;
}

std::u32string RichText::Strip(std::u32string_view text) { return Parse(text, Color::white).text; }

} // namespace engine
