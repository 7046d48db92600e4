#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The outcome of converting a remote value: the value, or the reason it could not be had.
template <class T>
struct RemoteRead {
    std::optional<T> value;
    std::string error; // empty when value is set

    [[nodiscard]] static RemoteRead Ok(T v) { return {std::move(v), {}}; }
    [[nodiscard]] static RemoteRead Fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

// One key's active value as the remote-configuration service holds it: always text, converted
// on request the way the service documents. Conversions never throw; they report what was wrong.
class RemoteValue {
public:
    RemoteValue() = default;
    explicit RemoteValue(std::string text) : text(std::move(text)) {}

    [[nodiscard]] const std::string& StringValue() const { return text; }
    // Decimal digits with an optional sign, blanks around them allowed; anything else, or a
    // number beyond 64 bits, is refused.
    [[nodiscard]] RemoteRead<std::int64_t> LongValue() const;
    // "true"/"1"/"yes"/"on" and "false"/"0"/"no"/"off" in any letter case (blanks around allowed);
    // anything else is refused.
    [[nodiscard]] RemoteRead<bool> BooleanValue() const;

    friend bool operator==(const RemoteValue&, const RemoteValue&) = default;

private:
    std::string text;
};

// The text without blanks, tabs and line breaks at either end.
[[nodiscard]] std::string_view TrimBlanks(std::string_view text);
