#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/FieldVisitor.h"

namespace engine {

// The data fields of one component by name, for readers that look fields up by the keys of a file.
class NamedFieldCollector final : public FieldVisitor {
public:
    struct Named {
        const char* name;
        FieldRef field;
    };

    void Field(const char* name, FieldRef field) override { fields.push_back({name, field}); }

    [[nodiscard]] const Named* Find(std::string_view name) const {
        for (const Named& named : fields) {
            if (name == named.name) return &named;
        }
        return nullptr;
    }

    // "speed, circuit", or "none".
    [[nodiscard]] std::string NameList() const {
        std::string text;
        for (const Named& named : fields) text += (text.empty() ? "" : ", ") + std::string(named.name);
        return text.empty() ? "none" : text;
    }

    std::vector<Named> fields;
};

} // namespace engine
