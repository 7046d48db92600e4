#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/core/remoteconfig/ABConfigKeys.h"

// The in-code default of every remote-configuration key. The default's type is the key's type:
// a key is read only with the reader of that type.
class ABConfigDefaults {
public:
    using Value = std::variant<float, int, bool>;

    // Every key with its default, in index order.
    [[nodiscard]] static const std::vector<std::pair<ABConfigKeys, Value>>& Dictionary();
    // The same table keyed by key text, for the service.
    [[nodiscard]] static std::vector<std::pair<std::string, Value>> GetDefaultValues();
    // The default of one key; false for a value outside the enumeration.
    [[nodiscard]] static Value Default(ABConfigKeys key);
    // The default as the service stores it: the shortest float text that reads back the same,
    // decimal integers, "true"/"false".
    [[nodiscard]] static std::string ToRemoteText(const Value& value);
};
