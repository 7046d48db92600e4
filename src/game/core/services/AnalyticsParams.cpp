/*
 * Keeps named analytics values in the order in which their names were first set, and turns them
 * into text on demand. Names are unique because the constructor, too, adds its entries through
 * Set.
 */
#include "game/core/services/AnalyticsParams.h"

#include <charconv>

namespace {

std::string FloatText(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return "0";
    return std::string(text, end);
}

// The bool overload is needed: without it a bool would convert to a number and true would not come
// out as "True". The capital differs from the "true" of ABConfigDefaults.
struct TextForm {
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return FloatText(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(const std::string& v) const { return v; }
};

} // namespace

std::string AnalyticsValueText(const AnalyticsValue& value) { return std::visit(TextForm{}, value); }

// With a repeated name the last value wins but keeps the first place: level 3, mode 1, level 4
// gives level 4, mode 1.
AnalyticsParams::AnalyticsParams(std::initializer_list<Entry> initial) {
    for (const Entry& e : initial) Set(e.first, e.second);
}

AnalyticsParams& AnalyticsParams::Set(std::string name, AnalyticsValue value) {
    for (Entry& e : entries) {
        if (e.first == name) {
            e.second = std::move(value);
            return *this;
        }
    }
    entries.emplace_back(std::move(name), std::move(value));
    return *this;
}

// Returns a pointer into the entries, or null for an unknown name. Don't hold it across a Set,
// which can overwrite the value or move the entries.
const AnalyticsValue* AnalyticsParams::Find(std::string_view name) const {
    for (const Entry& e : entries) {
        if (e.first == name) return &e.second;
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> AnalyticsParams::ToTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(entries.size());
    for (const Entry& e : entries) texts.emplace_back(e.first, AnalyticsValueText(e.second));
    return texts;
}
