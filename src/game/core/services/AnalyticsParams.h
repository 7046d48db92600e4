#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// One parameter value of a game event.
using AnalyticsValue = std::variant<int, float, bool, std::string>;

// The value's default text form: decimal integers, the shortest text that reads back as the
// same float (point as decimal separator, whatever the device locale), "True"/"False", and
// strings unchanged.
[[nodiscard]] std::string AnalyticsValueText(const AnalyticsValue& value);

// The parameter table of a game event: names to values, kept in the order they were added.
class AnalyticsParams {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParams() = default;
    AnalyticsParams(std::initializer_list<Entry> entries);

    // Commands
    // A new name goes last; a name already present keeps its place and takes the new value.
    AnalyticsParams& Set(std::string name, AnalyticsValue value);

    // Queries
    [[nodiscard]] bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // Null when the name is absent; valid until the table changes.
    [[nodiscard]] const AnalyticsValue* Find(std::string_view name) const;
    [[nodiscard]] std::size_t size() const { return entries.size(); }
    [[nodiscard]] bool empty() const { return entries.empty(); }
    [[nodiscard]] auto begin() const { return entries.begin(); }
    [[nodiscard]] auto end() const { return entries.end(); }
    // One (name, text form) pair per entry, in table order.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> ToTexts() const;

    friend bool operator==(const AnalyticsParams&, const AnalyticsParams&) = default;

private:
    std::vector<Entry> entries;
};
