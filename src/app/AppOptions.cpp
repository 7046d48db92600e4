/*
 * Turns the words of the command line into an AppOptions in one pass from left to right. Each word
 * is matched by name, and an option with a value takes the next word as well. Numbers pass a
 * strict check of their text before std::from_chars converts them, and their ranges are checked on
 * the spot. The first mistake ends the pass with a message in ParsedOptions::error, so a caller
 * has to look at that before it uses the options. Whether options go together, such as --level
 * with a scenario, is decided in GameApp.cpp.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace {

// Every number on the command line is written the one way a person writes a decimal: an optional
// minus, digits, and for a length of time a fraction after a point. Hex ("0x10"), exponents
// ("1e-400"), signs ("+5"), spaces on either side, "nan" and "inf" are all refused alike, so an
// option never means something other than what it reads as.
bool IsDecimalText(std::string_view text, bool fraction) {
    // `at` is shared with the lambda by reference, so each call of digits() goes on where the last
    // one stopped: first the whole part, then the fraction. A run of no digits fails, which
    // refuses "", "-", ".5" and "5.".
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const auto digits = [&text, &at] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at > from;
    };
    if (!digits()) return false;
    if (fraction && at < text.size() && text[at] == '.') {
        ++at;
        if (!digits()) return false;
    }
    // Leftover characters refuse the text: with `fraction` false, "2.5" stops at the point with
    // `at` at 1 of 3.
    return at == text.size();
}

bool ParseInt(const std::string& text, int& out) {
    if (!IsDecimalText(text, false)) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Digits too many for an int, such as "99999999999", pass the text check and are refused here
    // by `ec`.
    return ec == std::errc() && ptr == end;
}

// A number of seconds from 0 to `max`.
bool ParseSeconds(const std::string& text, double max, double& out) {
    if (!IsDecimalText(text, true)) return false;
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // "-1" is well-formed text, so the range test is what refuses it; "-0" compares equal to zero
    // and passes. `out` is written only after this test, so a refused value leaves the caller's
    // default.
    if (ec != std::errc() || ptr != end || value < 0.0 || value > max) return false;
    out = value;
    return true;
}

} // namespace

std::string AppUsage() {
    return "usage: tankwar [--headless] [--frames N] [--seconds S] [--scenario NAME] [--level N] [--screen NAME]\n"
           "               [--screenshot FILE.png] [--data-dir DIR] [--content DIR] [--seed N]\n"
           "               [--consent accept|decline]\n";
}

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        // Moves `i` onto the value, so a branch may call it once and only behind hasValue. An
        // option that ends the line without its value falls through to the last else.
        auto value = [&]() -> const std::string& { return args[++i]; };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--list-scenarios") {
            o.listScenarios = true;
        } else if (a == "--help" || a == "-h") {
            o.showHelp = true;
        } else if (a == "--frames" && hasValue) {
            if (!ParseInt(value(), o.frames) || o.frames < 0) parsed.error = "--frames needs a whole number of 0 or more";
        } else if (a == "--seconds" && hasValue) {
            if (!ParseSeconds(value(), kMaxHeadlessSeconds, o.seconds))
                parsed.error = "--seconds needs a number of seconds from 0 to " + std::to_string(kMaxHeadlessSeconds);
        } else if (a == "--scenario" && hasValue) {
            o.scenario = value();
        } else if (a == "--level" && hasValue) {
            int level = 0;
            if (!ParseInt(value(), level) || level < 1) parsed.error = "--level needs a campaign level, a whole number from 1 on";
            o.level = level;
        } else if (a == "--screen" && hasValue) {
            o.screen = value();
            if (o.screen.empty()) parsed.error = "--screen needs the name of a screen";
        } else if (a == "--screenshot" && hasValue) {
            o.screenshot = value();
        } else if (a == "--data-dir" && hasValue) {
            o.dataDir = value();
            if (o.dataDir.empty()) parsed.error = "--data-dir needs the folder to keep the saves in";
        } else if (a == "--content" && hasValue) {
            o.contentDir = value();
        } else if (a == "--consent" && hasValue) {
            o.consent = value();
            if (o.consent != "accept" && o.consent != "decline") parsed.error = "--consent takes accept or decline";
        } else if (a == "--clock" && hasValue) {
            o.clock = engine::DateTime::Parse(value(), engine::DateTime::kSortableFormat);
            if (!o.clock) parsed.error = "--clock needs a real local date and time as \"YYYY-MM-DD HH:MM:SS\"";
        } else if (a == "--seed" && hasValue) {
            int seed = 0;
            if (!ParseInt(value(), seed)) parsed.error = "--seed needs a whole number";
            o.seed = seed;
        } else {
            parsed.error = "unknown or incomplete option '" + a + "'";
        }
        // Checked after each option, so a later mistake can't replace the first message.
        if (!parsed.error.empty()) return parsed;
    }
    return parsed;
}
